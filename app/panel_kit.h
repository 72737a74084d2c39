#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"

// Pieces of the in-game panels that keep their shape on any window: sized in reference units around
// an anchor point, where stretched anchors would turn a button into a slab on a tall screen.
namespace app::panel {

inline constexpr engine::Color INSET{0.88f, 0.87f, 0.83f, 1};  // a well sunk into a card
inline constexpr engine::Color CLOSE_RED{0.78f, 0.22f, 0.22f, 1};  // deep enough for its white cross
// Text on a card reads at 4.5:1 or better: deep ink for notes, a deep amber for coins.
inline constexpr engine::Color NOTE_INK{0.13f, 0.15f, 0.3f, 0.8f};
inline constexpr engine::Color COIN_INK{0.55f, 0.34f, 0.02f, 1};
// The board's instruction line runs along the window's foot, over the bottom inset, between these fractions of
// the window's height.
inline constexpr float INSTRUCTION_LOW = 0.02f, INSTRUCTION_HIGH = 0.09f;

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

// Lets a small control take presses over at least `size` reference units round its centre, drawing nothing:
// a touch area may be larger than its picture.
void TouchPad(engine::GameObject& control, engine::Vec2 size);

// An element and everything in it as built (rectangles' sizes and offsets, texts' sizes), to be shown `k`
// times as large, as if seen closer, without touching its scale (a pop-in animates that); 1 gives it back.
class Zoom {
 public:
  explicit Zoom(engine::GameObject& element);
  void operator()(float k) const;

 private:
  struct Part {
    engine::GameObject* object;
    engine::Vec2 size, offset;
    float textSize;
  };
  std::vector<Part> parts_;
};

// The reference units a window holds across and down inside its safe area, and its insets in those units.
struct Room {
  engine::Vec2 size;
  float left, top, right, bottom;
  bool upright;
};
Room RoomOf(const engine::Scene& scene);

// Runs `arrange` before the first frame and again whenever the window's size or safe area changes.
void Arrange(engine::GameObject& element, std::function<void(const Room&)> arrange);

}  // namespace app::panel
