#pragma once
#include "board/row.h"
#include "engine/object.h"

class GameShadesController;
namespace engine {
class Collider2D;
}

// A matchstick lying in a slot. A movable one can be picked up, dragged and dropped on an empty slot.
class Stick : public engine::Behaviour<Stick> {
 public:
  static constexpr engine::Color HOVER_TINT{1, 1, 1, 0.5f};
  static constexpr engine::Color REST_TINT{0, 0, 0, 0.09375f};

  GameShadesController* gameShadesController = nullptr;
  bool isMoveable = false;
  int pos = 0;
  int cluster = 0;
  engine::Collider2D* boxCollider = nullptr;     // grab box, on while resting
  engine::Collider2D* circleCollider = nullptr;  // drag circle, on while dragged
  int collidedPos = -1;
  int collidedCluster = -1;

  void SetupNumber(int pos) { Setup(board::ClusterType::NUMBER, pos); }
  void SetupAdd(int pos) { Setup(board::ClusterType::ADD, pos); }
  void SetupMultiply(int pos) { Setup(board::ClusterType::MULTIPLY, pos); }
  void SetupDivide(int pos) { Setup(board::ClusterType::DIVIDE, pos); }
  void SetupEqual(int pos) { Setup(board::ClusterType::EQUAL, pos); }

  // Lies down in slot `pos` of cluster `cluster` as that slot lies now.
  void PlaceInSlot();
  bool isTouched() const { return isTouched_; }
  // Answers: a failed drop shakes the stick that went back; a solved equation lights every stick.
  void Shake();
  void Light();

  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
  void Relink(const engine::CloneMap& map) override;

 private:
  void Setup(board::ClusterType type, int slot);
  void Drop();
  void Rest();
  void Lift(bool lifted);
  void PlaceShadow();
  // A fixed stick under a press wiggles, unless a movable stick there takes the press.
  void AnswerPress();
  engine::Vec2 PointerInWorld() const;

  bool isTouched_ = false;
};
