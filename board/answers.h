#pragma once
#include "engine/math.h"
#include "engine/sequence.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// How the board answers the player's hand, each a short motion that ends where it began.
namespace board {

inline constexpr engine::Color WRONG_TINT{1, 0.25f, 0.2f, 0.85f};  // a slot a failed drop was aimed at
inline constexpr engine::Color LIT_TINT{1, 0.8f, 0.35f, 1};         // the sticks of a solved equation

// A failed drop: the picture of the stick that went back glides home from where it was let go (its local
// position and angle as they stand), then shakes along `across` (a unit step in its own frame).
engine::Sequence GlideHomeAndShake(engine::GameObject& picture, engine::Vec2 across);
// A press on a fixed stick: it rocks about its centre, so the player sees that it stays put.
engine::Sequence Wiggle(engine::GameObject& stick);
// The slot flashes `tint`, then fades back to `rest`.
engine::Sequence Flash(engine::SpriteRenderer& slot, engine::Color tint, engine::Color rest);
// The stick warms to `tint` and stays so.
engine::Sequence Light(engine::SpriteRenderer& stick, engine::Color tint);

}  // namespace board
