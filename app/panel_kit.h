#pragma once
#include <functional>
#include <string>

#include "engine/scene.h"

// Pieces of the in-game panels that keep their shape on any window: sized in reference units around
// an anchor point, where stretched anchors would turn a button into a slab on a tall screen.
namespace app::panel {

inline constexpr engine::Color INSET{0.88f, 0.87f, 0.83f, 1};  // a well sunk into a card
inline constexpr engine::Color CLOSE_RED{0.88f, 0.36f, 0.36f, 1};

// Puts an element at a point of its parent (fractions, y up), `size` reference units large, its own
// `pivot` on that point, moved by `offset`.
void PlaceAt(engine::GameObject& element, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 size,
             engine::Vec2 offset = {});
// A full-screen layer whose image is the dimmed backdrop, clear until its panel fades it in; it takes every press.
engine::GameObject& DimLayer(engine::GameObject& canvas, const std::string& name);
// A rounded card of a fixed size in the middle of its parent.
engine::GameObject& Card(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                         engine::Color colour);
// A round button of a fixed size at a point of its parent, showing an icon.
engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                            engine::Vec2 anchor, engine::Vec2 pivot, float size, engine::Vec2 offset,
                            engine::Color colour, std::function<void()> onClick);

}  // namespace app::panel
