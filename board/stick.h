#pragma once
#include "board/rules/row.h"
#include "engine/object.h"

class GameShadesController;
class Shade;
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
  engine::GameObject& picture() const;  // the stick's look, which lifts, glides and shakes
  // Answers: a failed drop glides the picture of the stick that went back home from where it was let go,
  // then shakes it; a solved equation lights every stick.
  void Shake();
  void Light();
  // A bought clue: a glow round the stick says that it is one to move.
  void MarkClue(bool marked);
  bool markedAsClue() const;

  // The keys' hand, on the pointer's path: held as in a drag, carried over an empty slot with the same
  // preview, and dropped through the same judgement; a stick held by the keys leaves the pointer alone.
  void PickUp();
  void CarryTo(const Shade& slot);
  void Drop();
  // Lets go of it over no slot, so it lies back where it was taken from.
  void PutBack();
  bool heldByKeys() const { return heldByKeys_; }

  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
  void Relink(const engine::CloneMap& map) override;

 private:
  void Setup(board::ClusterType type, int slot);
  void Hover(const Shade& slot);
  void Unhover();  // the slot the keys carried it over takes its rest tint again
  void Rest();
  void Lift(bool lifted);
  void TakeInHand();
  void PlaceShadow();
  // A fixed stick under a press wiggles, unless a movable stick there takes the press.
  void AnswerPress();
  engine::Vec2 PointerInWorld() const;

  bool isTouched_ = false;
  bool heldByKeys_ = false;
  engine::Vec2 letGoAt_;  // world position and angle of the last drop
  float letGoAngle_ = 0;
};
