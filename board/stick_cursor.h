#pragma once
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"

class GameShadesController;
class Stick;
namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

// The keys' hand on the board: the moves take it between the movable sticks, the press picks one up, the moves
// carry it from empty slot to empty slot and the press drops it there; the hint and restart actions stand for
// the top bar's buttons. Its sprite rings the stick it is on, while the keys lead.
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
  bool Use(engine::Action action);
  void Move(engine::Vec2 way);
  void Follow();

  Stick* at_ = nullptr;
  bool hintSaid_ = false;  // once a run
  bool hintShowing_ = false;  // on this board, while nothing covers it
  std::optional<engine::Action> early_;  // the first move or step asked while the board slid in
};
