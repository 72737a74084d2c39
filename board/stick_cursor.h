#pragma once
#include <vector>

#include "engine/input.h"
#include "engine/object.h"

class GameShadesController;
class Stick;
namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

// The keys' hand on the board: the arrows move it between the movable sticks, Enter (or the gamepad's A)
// picks one up, the arrows carry it from empty slot to empty slot and Enter drops it there; H (Y) opens the
// hint and R (X) restarts. Its sprite rings the stick it is on, while the keys lead.
class StickCursor : public engine::Behaviour<StickCursor> {
 public:
  GameShadesController* gameShadesController = nullptr;
  engine::Text* keysHint = nullptr;  // said once, at the first key on the board

  void Update() override;
  // Puts a stick held by the keys back where it was taken from; false when none is held.
  bool PutBack();
  Stick* stick() const { return at_; }
  bool held() const;

 private:
  bool OnTop() const;
  bool OnBoard() const;
  std::vector<Stick*> MovableSticks() const;  // cluster by cluster, slot by slot
  bool Use(const engine::KeyPress& press);
  void Move(engine::Vec2 way);
  void Follow();

  Stick* at_ = nullptr;
  bool hintSaid_ = false;
};
