#include "engine/focus.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {
namespace {

// A step to the side costs this much more than one straight ahead.
constexpr float SIDEWAYS_COST = 2;
// How far to the side a control may lie, for each step ahead, and still be the way a key points.
constexpr float MAX_ASIDE = 2;  // so a digit's slanting neighbours are within reach
// Layers a player can open one over another; the focus of any deeper one is not worth keeping.
constexpr size_t MAX_COVERED = 8;

void CollectButtons(const GameObject& o, std::vector<Button*>& found) {
  if (!o.activeSelf()) return;
  if (auto* group = o.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return;
  if (auto* button = o.GetComponent<Button>(); button && button->enabled && button->focusable && button->interactable)
    found.push_back(button);
  for (auto& child : o.children()) CollectButtons(*child, found);
}

// Rows from top to bottom, each from left to right; a control joins a row when its centre lies within the
// height of the row's first control.
void SortInReadingOrder(std::vector<Button*>& buttons, const std::vector<ScreenRect>& rects) {
  std::vector<size_t> order(buttons.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rects[a].y < rects[b].y; });
  std::vector<int> row(buttons.size());
  int rows = -1;
  float rowTop = 0, rowBottom = -1;
  for (size_t i : order) {
    const float centre = rects[i].centre().y;
    if (centre > rowBottom || centre < rowTop) ++rows, rowTop = rects[i].y, rowBottom = rects[i].y + rects[i].h;
    row[i] = rows;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return row[a] != row[b] ? row[a] < row[b] : rects[a].x < rects[b].x;
  });
  std::vector<Button*> sorted;
  for (size_t i : order) sorted.push_back(buttons[i]);
  buttons = std::move(sorted);
}

Button* Natural(const std::vector<Button*>& candidates) {
  auto natural = std::find_if(candidates.begin(), candidates.end(), [](Button* b) { return b->startsFocused; });
  return natural != candidates.end() ? *natural : nullptr;
}

bool Navigates(Action action) {
  return Direction(action) || action == Action::NEXT || action == Action::PREVIOUS || action == Action::PRESS ||
         action == Action::NATURAL;
}

}  // namespace

int NearestToward(const ScreenRect& from, Vec2 direction, const std::vector<ScreenRect>& places, float margin) {
  const Vec2 centre = from.centre();
  auto across = [&](const ScreenRect& r) {  // the rectangle's extent across the way the key points
    return direction.x != 0 ? std::pair{r.y, r.y + r.h} : std::pair{r.x, r.x + r.w};
  };
  const auto [low, high] = across(from);
  int best = -1;
  bool bestInLine = false;
  float bestCost = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const Vec2 d = places[i].centre() - centre;
    const float ahead = d.x * direction.x + d.y * direction.y;
    if (ahead <= margin) continue;
    const float aside = std::abs(d.x * direction.y - d.y * direction.x);
    const auto [otherLow, otherHigh] = across(places[i]);
    // Whatever lies level with it, in the same row or column, comes before anything off to the side.
    const bool inLine = otherLow <= high && otherHigh >= low;
    if (!inLine && aside > MAX_ASIDE * ahead) continue;
    const float cost = ahead + SIDEWAYS_COST * aside;
    if (best < 0 || (inLine && !bestInLine) || (inLine == bestInLine && cost < bestCost))
      best = static_cast<int>(i), bestInLine = inLine, bestCost = cost;
  }
  return best;
}

bool KeyFocus::Usable(const Button* button, Vec2 screenSize) const {
  if (!button) return false;
  const GameObject& o = button->gameObject();
  return !o.destroyed() && button->enabled && button->focusable && button->interactable &&
         ui_.Reachable(o, screenSize);
}

std::vector<Button*> KeyFocus::Candidates(Vec2 screenSize) const {
  std::vector<Button*> all, found;
  CollectButtons(canvas_, all);
  for (Button* b : all)
    if (ui_.Reachable(b->gameObject(), screenSize)) found.push_back(b);
  std::vector<ScreenRect> rects;
  for (Button* b : found) rects.push_back(ui_.Place(b->gameObject(), screenSize));
  SortInReadingOrder(found, rects);
  return found;
}

void KeyFocus::FocusOn(Button* button) {
  focused_ = button;
  if (!button) return;
  for (GameObject* o = button->gameObject().parent(); o; o = o->parent())
    if (auto* view = o->GetComponent<ScrollView>()) view->Reveal(button->gameObject());
}

// Keeps a control that another layer takes the focus from, to return to when it can be pressed again.
void KeyFocus::Remember() {
  if (!focused_ || focused_->gameObject().destroyed() || !focused_->gameObject().activeInHierarchy()) return;
  std::erase(covered_, focused_);
  covered_.push_back(focused_);
  if (covered_.size() > MAX_COVERED) covered_.erase(covered_.begin());
}

// The control that was focused on this layer before another covered it, else the layer's natural one, else
// its first in reading order.
void KeyFocus::Refocus(Vec2 screenSize) {
  Remember();
  focused_ = nullptr;
  const std::vector<Button*> candidates = Candidates(screenSize);
  if (candidates.empty()) return;
  for (size_t i = covered_.size(); i-- > 0;) {
    if (std::find(candidates.begin(), candidates.end(), covered_[i]) == candidates.end()) continue;
    Button* back = covered_[i];
    covered_.resize(i);
    FocusOn(back);
    return;
  }
  // A list scrolled by the player stays where it is, if any of its controls is in view.
  auto inView = [&](Button* b) { return InView(*b, screenSize); };
  Button* natural = Natural(candidates);
  if (natural && inView(natural)) {
    focused_ = natural;
    return;
  }
  if (auto first = std::find_if(candidates.begin(), candidates.end(), inView); first != candidates.end()) {
    focused_ = *first;
    return;
  }
  FocusOn(natural ? natural : candidates.front());
}

bool KeyFocus::InView(const Button& button, Vec2 screenSize) const {
  const ScreenRect shown = ui_.Place(button.gameObject(), screenSize);
  for (const GameObject* o = button.gameObject().parent(); o; o = o->parent()) {
    if (!o->GetComponent<ScrollView>()) continue;
    const ScreenRect view = ui_.Place(*o, screenSize);
    if (shown.y < view.y || shown.y + shown.h > view.y + view.h) return false;
  }
  return true;
}

// A screen that opens over part of another, or takes presses only once it has slid in, takes the focus to
// its natural control as soon as that can be pressed.
bool KeyFocus::FollowNewScreens(Vec2 screenSize) {
  std::vector<Button*> all, naturals;
  CollectButtons(canvas_, all);
  for (Button* b : all)
    if (b->startsFocused && ui_.Reachable(b->gameObject(), screenSize)) naturals.push_back(b);
  // A natural control just found reachable can be pressed: collected, it is enabled, focusable and pressable.
  auto usable = [&](const Button* b) {
    return (b && std::find(naturals.begin(), naturals.end(), b) != naturals.end()) || Usable(b, screenSize);
  };
  // Closing a layer goes back to where the focus was under it, even when that screen was built anew.
  const bool closed = !covered_.empty() && !usable(focused_) && usable(covered_.back());
  for (Button* b : naturals)
    if (!closed && b != focused_ && std::find(naturals_.begin(), naturals_.end(), b) == naturals_.end() &&
        InView(*b, screenSize)) {
      Remember();
      focused_ = b;
    }
  const bool focusedUsable = usable(focused_);
  naturals_ = std::move(naturals);
  return focusedUsable;
}

void KeyFocus::HandleKeys(Input& input, Vec2 screenSize) {
  if (input.pointerMoved) keysLead_ = false;
  const bool navigating = std::any_of(input.actions.begin(), input.actions.end(), Navigates);
  if (!keysLead_) {
    if (!navigating) return;
    // The first key only brings the ring back, where it was.
    keysLead_ = true;
    std::erase_if(input.actions, Navigates);
  }
  if (!FollowNewScreens(screenSize)) Refocus(screenSize);
  if (!focused_) return;
  std::erase_if(input.actions, [&](Action action) {
    if (!focused_ || !Navigates(action)) return false;
    Act(action, screenSize);
    return true;
  });
}

void KeyFocus::Act(Action action, Vec2 screenSize) {
  if (action == Action::PRESS) {
    if (focused_->onClick) focused_->onClick();
    return;
  }
  const std::vector<Button*> candidates = Candidates(screenSize);
  const auto at = std::find(candidates.begin(), candidates.end(), focused_);
  if (at == candidates.end()) return;
  if (action == Action::NATURAL) {
    if (Button* natural = Natural(candidates); natural && natural->onClick) natural->onClick();
    return;
  }
  const size_t here = static_cast<size_t>(at - candidates.begin()), n = candidates.size();
  if (action == Action::NEXT || action == Action::PREVIOUS) {
    FocusOn(candidates[action == Action::PREVIOUS ? (here + n - 1) % n : (here + 1) % n]);
    return;
  }
  std::vector<ScreenRect> places;
  for (Button* b : candidates) places.push_back(ui_.Place(b->gameObject(), screenSize));
  const ScreenRect from = ui_.Place(focused_->gameObject(), screenSize);
  const Vec2 way = *Direction(action);
  const float margin = 0.25f * (way.x != 0 ? from.w : from.h);
  if (const int next = NearestToward(from, way, places, margin); next >= 0) FocusOn(candidates[next]);
}

void KeyFocus::PlaceRing(Vec2 screenSize) {
  if (!ring) return;
  const bool shown = keysLead_ && Usable(focused_, screenSize);
  ring->SetActive(shown);
  if (!shown || !ring->rect) return;
  const float f = UiSystem::ScaleFactor(screenSize);
  const ScreenRect at = ui_.PlaceAtRest(focused_->gameObject(), screenSize);
  if (auto* group = ring->GetComponent<CanvasGroup>()) group->alpha = UiSystem::GroupAlpha(focused_->gameObject());
  RectTransform& r = *ring->rect;
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = {at.x / f - ringMargin, (screenSize.y - at.y - at.h) / f - ringMargin};
  r.sizeDelta = {at.w / f + 2 * ringMargin, at.h / f + 2 * ringMargin};
}

void KeyFocus::Forget(const GameObject& dying) {
  auto within = [&](const Button* b) {
    for (const GameObject* o = &b->gameObject(); o; o = o->parent())
      if (o == &dying) return true;
    return false;
  };
  if (focused_ && within(focused_)) focused_ = nullptr;
  std::erase_if(covered_, within);
  std::erase_if(naturals_, within);
}

}  // namespace engine
