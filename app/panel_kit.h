#pragma once
#include <string>

#include "engine/scene.h"

// Pieces of the in-game panels that keep their shape on any window: sized in reference units around
// an anchor point, where stretched anchors would turn a button into a slab on a tall screen.
namespace app::panel {

inline constexpr engine::Color GOLD{1, 0.8f, 0.25f, 1};
inline constexpr engine::Color GREEN{0.3f, 0.75f, 0.4f, 1};
inline constexpr engine::Color INSET{0.88f, 0.87f, 0.83f, 1};
inline constexpr engine::Color SOFT_INK{0.35f, 0.37f, 0.5f, 1};

// Puts an element at a point of its parent (fractions, y up), `size` reference units large, its own
// `pivot` on that point, moved by `offset`.
void PlaceAt(engine::GameObject& element, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 size,
             engine::Vec2 offset = {});
// A full-screen layer whose image is the dimmed backdrop; it takes every press.
engine::GameObject& Backdrop(engine::GameObject& canvas, const std::string& name);
// A rounded card of a fixed size in the middle of its parent.
engine::GameObject& Card(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                         engine::Color colour);
// A picture that keeps its proportions inside its rectangle.
engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                            engine::Color tint, engine::Vec2 min, engine::Vec2 max);

}  // namespace app::panel
