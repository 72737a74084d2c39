#include "board/stick_cursor.h"

#include <algorithm>
#include <cmath>

#include "board/game_shades_controller.h"
#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"
#include "menus/main_manager.h"

namespace {
// World units a slot or a stick must lie ahead to count as being the way an arrow points.
constexpr float AHEAD = 0.1f;
// Two places this close in distance are as near as each other.
constexpr float SAME_DISTANCE = 1e-3f;
// Ringing a resting stick from behind, and a held one from just under it.
constexpr int RESTING_ORDER = 1, HELD_ORDER = 4;
constexpr float HELD_SCALE = 1.15f;

// Of `places`, the nearest to `from` that lies `way` (a unit step along an axis): ahead by more than AHEAD and
// no further to the side than ahead, so a digit's uprights are reached from its top and its middle; of two as
// near (a top's two uprights), the first. -1 when none does.
int NearestThatWay(engine::Vec2 from, engine::Vec2 way, const std::vector<engine::Vec2>& places) {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const engine::Vec2 d = places[i] - from;
    const float ahead = d.x * way.x + d.y * way.y, aside = std::abs(d.x * way.y - d.y * way.x);
    if (ahead <= AHEAD || aside > ahead) continue;
    const float distance = std::hypot(d.x, d.y);
    if (best < 0 || distance < bestDistance - SAME_DISTANCE) best = static_cast<int>(i), bestDistance = distance;
  }
  return best;
}

engine::Vec2 Where(const engine::GameObject& o) {
  const engine::Vec3 p = o.WorldPosition();
  return {p.x, p.y};
}

}  // namespace

std::vector<Stick*> StickCursor::MovableSticks() const {
  std::vector<Stick*> sticks;
  for (ShadeCluster* cluster : gameShadesController->shadeClusters)
    for (Stick* s : cluster->sticks)
      if (s->isMoveable) sticks.push_back(s);
  std::sort(sticks.begin(), sticks.end(),
            [](const Stick* a, const Stick* b) { return a->cluster != b->cluster ? a->cluster < b->cluster : a->pos < b->pos; });
  return sticks;
}

// The board's own layer is on top: nothing covers its top bar, which takes presses again once it has slid in.
bool StickCursor::OnTop() const {
  const GameShadesController& board = *gameShadesController;
  const engine::GameObject* topbar = board.mainManager->gameBoardController->topbar;
  return board.gameObject().activeInHierarchy() && topbar && scene().ui().Reachable(*topbar, scene().screenSize);
}

// The board is rebuilt for a restart or the next level, and the old sticks go with it.
bool StickCursor::OnBoard() const {
  const std::vector<Stick*> sticks = MovableSticks();
  return at_ && std::find(sticks.begin(), sticks.end(), at_) != sticks.end();
}

bool StickCursor::held() const { return OnBoard() && at_->heldByKeys(); }

bool StickCursor::PutBack() {
  if (!held()) return false;
  at_->PutBack();
  return true;
}

void StickCursor::Move(engine::Vec2 way) {
  const engine::Vec2 up{way.x, -way.y};  // the screen's y runs down, the world's up
  const engine::Vec2 here = Where(at_->gameObject());
  std::vector<engine::Vec2> places;
  if (held()) {
    std::vector<const Shade*> empty;
    for (ShadeCluster* cluster : gameShadesController->shadeClusters)
      for (const Shade* slot : cluster->shades)
        if (slot->colliderOn()) empty.push_back(slot), places.push_back(Where(slot->gameObject()));
    if (const int next = NearestThatWay(here, up, places); next >= 0) at_->CarryTo(*empty[next]);
    return;
  }
  const std::vector<Stick*> sticks = MovableSticks();
  for (const Stick* s : sticks) places.push_back(Where(s->gameObject()));
  if (const int next = NearestThatWay(here, up, places); next >= 0) at_ = sticks[next];
}

bool StickCursor::Use(engine::Action action) {
  using engine::Action;
  GameBoardController& screen = *gameShadesController->mainManager->gameBoardController;
  if (const auto way = engine::Direction(action)) {
    Move(*way);
  } else if (action == Action::PRESS) {
    if (held()) at_->Drop();
    else at_->PickUp();
  } else if ((action == Action::NEXT || action == Action::PREVIOUS) && !held()) {
    const std::vector<Stick*> sticks = MovableSticks();
    const auto here = std::find(sticks.begin(), sticks.end(), at_) - sticks.begin();
    const auto n = static_cast<long>(sticks.size());
    at_ = sticks[(here + (action == Action::PREVIOUS ? n - 1 : 1)) % n];
  } else if (action == Action::HINT) {
    PutBack();
    screen.HintButtonClicked();
  } else if (action == Action::RESTART && gameShadesController->restartButton->activeInHierarchy()) {
    PutBack();
    screen.RestartButtonClicked();
  } else {
    return false;
  }
  return true;
}

void StickCursor::Update() {
  engine::Input& input = scene().input();
  if (!OnBoard()) {
    // A new board: its sticks are new, and the line about the keys, if said, was said on the last one.
    const std::vector<Stick*> sticks = MovableSticks();
    at_ = sticks.empty() ? nullptr : sticks.front();
    hintShowing_ = false;
  }
  if (held() && input.pointerMoved) PutBack();  // the mouse takes over
  // The moves and the press reach the board only while the keys lead (the first one after the mouse brings the
  // cursor back and goes no further); the hint and the restart work either way.
  const bool onTop = OnBoard() && OnTop();
  // A player who moves at once is not ignored: the first move or step asked while the board slides in is
  // kept, and counts as the board comes to rest.
  if (OnBoard() && gameShadesController->mainManager->gameBoardController->slidingIn()) {
    const auto early = std::find_if(input.actions.begin(), input.actions.end(), [](engine::Action action) {
      return engine::Direction(action) || action == engine::Action::NEXT || action == engine::Action::PREVIOUS;
    });
    if (!early_ && early != input.actions.end()) early_ = *early;
  } else if (early_) {
    if (onTop) input.actions.insert(input.actions.begin(), *early_);
    early_.reset();
  }
  if (onTop) {
    const auto used = std::remove_if(input.actions.begin(), input.actions.end(),
                                     [&](engine::Action action) { return OnBoard() && Use(action); });
    if (used != input.actions.end() && !hintSaid_) hintSaid_ = hintShowing_ = true;
    input.actions.erase(used, input.actions.end());
  }
  // The line lies just under the top bar, where it would peek out from under a panel over the board.
  if (keysHint) keysHint->gameObject().SetActive(hintShowing_ && onTop);
  if (auto* ring = gameObject().GetComponent<engine::SpriteRenderer>()) ring->enabled = onTop && scene().focus().keysLead();
  Follow();
}

void StickCursor::Follow() {
  if (!OnBoard()) return;
  const engine::Vec3 p = at_->gameObject().WorldPosition();
  gameObject().localPosition = {p.x, p.y, 0};
  gameObject().localEulerAngles = {0, 0, at_->gameObject().WorldAngle()};
  const float scale = held() ? HELD_SCALE : 1;
  gameObject().localScale = {scale, scale, 1};
  if (auto* ring = gameObject().GetComponent<engine::SpriteRenderer>()) {
    ring->sortingOrder = held() ? HELD_ORDER : RESTING_ORDER;
    ring->overInterface = held();
  }
}
