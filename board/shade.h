#pragma once
#include "board/rules/row.h"
#include "engine/object.h"

class GameShadesController;
namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// A slot: a place where a stick can lie. Its drop area is on exactly while it is empty.
class Shade : public engine::Behaviour<Shade> {
 public:
  // The slot's own sprite takes the rest and hover tints; a mark under it in this tint keeps an
  // empty slot in sight on the dark board.
  static constexpr engine::Color MARK_TINT{0.75f, 0.8f, 1, 0.55f};

  GameShadesController* gameShadesController = nullptr;
  int pos = 0;
  int cluster = 0;

  void SetupNumber(int pos) { Setup(board::ClusterType::NUMBER, pos); }
  void SetupAdd(int pos) { Setup(board::ClusterType::ADD, pos); }
  void SetupMultiply(int pos) { Setup(board::ClusterType::MULTIPLY, pos); }
  void SetupDivide(int pos) { Setup(board::ClusterType::DIVIDE, pos); }
  void SetupEqual(int pos) { Setup(board::ClusterType::EQUAL, pos); }

  // A failed drop aimed here: the slot flashes red and fades back to rest.
  void FlashWrong();
  void ActivateCollider();
  void DeactivateCollider();
  bool colliderOn() const;
  engine::SpriteRenderer& sprite() const;

 private:
  void Setup(board::ClusterType type, int slot);
};
