#pragma once
#include "engine/scene.h"

// The two arrangements of every screen and what keeps a phone's player comfortable in them: a window taller
// than wide takes the upright arrangement, any other the wide one it was built with; controls and texts keep
// clear of the safe area's insets (a notch, rounded corners); small controls get a thumb-sized touch area.
// All of it is redone whenever the window's size or safe area changes.
namespace app::kit {

// The least side of a touch area, in reference units: 44 CSS pixels and a little more on a phone held either way
// (a 360 x 740 phone upright, an 844 x 390 one turned). Invisible, so a large screen shows no change.
inline constexpr float THUMB_UPRIGHT = 184, THUMB_WIDE = 128;

// The upright sidebar's stack, from the top of the safe area: back (just beside the column, on the screen that
// owns it), gear, gift, then the balance; in reference units.
inline constexpr engine::Vec2 SIDEBAR_BUTTON{140, 140};
inline constexpr float SIDEBAR_TOP = 40, SIDEBAR_PITCH = 260, SIDEBAR_BESIDE = 30;

bool Upright(const engine::Scene& scene);
// The least side of a touch area on this window.
float Thumb(const engine::Scene& scene);

// An element's placement in one arrangement: anchors, pivot, size and position, as on its rectangle.
engine::RectTransform Placement(engine::Vec2 min, engine::Vec2 max);
// A fixed size around a point of the parent: `size` reference units, its own `pivot` on `anchor`, moved by `offset`.
engine::RectTransform Placement(engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 size, engine::Vec2 offset = {});

// Places the element by `upright` on a tall window and as it is now on any other.
engine::GameObject& Arrange(engine::GameObject& element, const engine::RectTransform& upright);
// Narrows the element, about its middle, to `aspect` (width over height) within where it is placed: a control
// whose picture keeps its proportions then is as large as the picture, and so is its ring.
engine::GameObject& KeepAspect(engine::GameObject& element, float aspect);
// A frame that slides in and out (a sidebar, a top bar): what lies inside keeps clear of the insets where the
// frame comes to rest, its anchors now, not where a slide has it for the moment.
void RestsAt(engine::GameObject& frame);
// Draws the element's edges in from under the safe area's insets, where it would lie under them.
engine::GameObject& InsetBySafeArea(engine::GameObject& element);
// Moves the element, whole, in from under the insets.
engine::GameObject& KeepInSafeArea(engine::GameObject& element);
// On a tall window, puts a note just below `near` (above it where the safe area would end first), across most of
// its parent's width, so it shows by the finger that asked; a wide window keeps the note where it was built.
void PlaceNoteBy(engine::GameObject& note, const engine::GameObject& near);
// The label's size on a tall window; the wide one keeps the size it was built with.
engine::Text& ArrangeText(engine::Text& label, float uprightSize);
// A clear child that stretches `control`'s touch area to a thumb's size each way round its middle, moved in
// from the screen's edges and the insets; the control's picture keeps its size.
engine::GameObject& Reach(engine::GameObject& control);

}  // namespace app::kit
