#pragma once
#include <vector>

#include "engine/input.h"
#include "engine/ui.h"

namespace engine {

// Of `places`, the index of the one nearest `from` whose centre lies in `direction` (a unit step along an axis)
// by more than `margin`, all in one frame (screen pixels, or world units); -1 when none does. What lies level
// with `from`, across that way, comes first, so a grid moves by rows and columns; then straight ahead counts for
// more than off to the side, and what lies more than twice as far to one side as ahead is not that way at all.
int NearestToward(const ScreenRect& from, Vec2 direction, const std::vector<ScreenRect>& places, float margin);

// The keyboard's and the gamepad's hand on the interface: a ring over one pressable control of the topmost
// layer, moved by the move and step actions, pressed by the press action. The ring steps aside while the mouse leads.
class KeyFocus {
 public:
  KeyFocus(UiSystem& ui, GameObject& canvas) : ui_(ui), canvas_(canvas) {}

  // Laid over the focused control; shown only while the keys lead, and as faded as the control if it has a group.
  GameObject* ring = nullptr;
  float ringMargin = 16;  // reference units round the control, room for a pulse

  // Runs once a frame after the pointer: takes out of `input.actions` the actions it acts on.
  void HandleKeys(Input& input, Vec2 screenSize);
  // Once the frame's sequences have moved things.
  void PlaceRing(Vec2 screenSize);
  // The keys lead from the start and from any key on; the mouse takes over when it moves.
  bool keysLead() const { return keysLead_; }
  // Where the first hand is as likely a finger as a key (a page), the ring waits for a key.
  void WaitForKey() { keysLead_ = false; }
  Button* focused() const { return focused_; }
  void Forget(const GameObject& dying);

 private:
  bool Usable(const Button* button, Vec2 screenSize) const;
  std::vector<Button*> Candidates(Vec2 screenSize) const;  // in reading order
  void Refocus(Vec2 screenSize);
  void Remember();
  bool FollowNewScreens(Vec2 screenSize);  // whether the focused control can then be pressed
  bool InView(const Button& button, Vec2 screenSize) const;  // not clipped, even in part, by a list
  void FocusOn(Button* button);
  void Act(Action action, Vec2 screenSize);  // a move, a step, a press or the natural control's press

  UiSystem& ui_;
  GameObject& canvas_;
  bool keysLead_ = true;
  Button* focused_ = nullptr;
  std::vector<Button*> naturals_;  // the natural controls that could be pressed last frame
  std::vector<Button*> covered_;  // focused once, then covered by a layer above; the last on top
};

}  // namespace engine
