#include "board/stick_cursor.h"

#include <algorithm>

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
// Ringing a resting stick from behind, and a held one from just under it.
constexpr int RESTING_ORDER = 1, HELD_ORDER = 4;
constexpr float HELD_SCALE = 1.15f;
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
  const engine::Vec3 p = at_->gameObject().WorldPosition();
  const engine::ScreenRect here{p.x, p.y, 0, 0};
  std::vector<engine::ScreenRect> places;
  if (held()) {
    std::vector<const Shade*> empty;
    for (ShadeCluster* cluster : gameShadesController->shadeClusters)
      for (const Shade* slot : cluster->shades)
        if (slot->colliderOn()) empty.push_back(slot);
    for (const Shade* slot : empty) {
      const engine::Vec3 at = slot->gameObject().WorldPosition();
      places.push_back({at.x, at.y, 0, 0});
    }
    if (const int next = engine::NearestToward(here, up, places, AHEAD); next >= 0) at_->CarryTo(*empty[next]);
    return;
  }
  const std::vector<Stick*> sticks = MovableSticks();
  for (const Stick* s : sticks) {
    const engine::Vec3 at = s->gameObject().WorldPosition();
    places.push_back({at.x, at.y, 0, 0});
  }
  if (const int next = engine::NearestToward(here, up, places, AHEAD); next >= 0) at_ = sticks[next];
}

bool StickCursor::Use(const engine::KeyPress& press) {
  GameBoardController& screen = *gameShadesController->mainManager->gameBoardController;
  if (const auto way = engine::Direction(press)) {
    Move(*way);
  } else if (engine::Confirms(press)) {
    if (held()) at_->Drop();
    else at_->PickUp();
  } else if (press.key == engine::Key::TAB && !held()) {
    const std::vector<Stick*> sticks = MovableSticks();
    const auto here = std::find(sticks.begin(), sticks.end(), at_) - sticks.begin();
    const auto n = static_cast<long>(sticks.size());
    at_ = sticks[(here + (press.shift ? n - 1 : 1)) % n];
  } else if (press.key == engine::Key::H || press.key == engine::Key::PAD_Y) {
    PutBack();
    screen.HintButtonClicked();
  } else if ((press.key == engine::Key::R || press.key == engine::Key::PAD_X) &&
             gameShadesController->restartButton->activeInHierarchy()) {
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
    // A new board: its sticks are new, and the line about the keys has been said.
    const std::vector<Stick*> sticks = MovableSticks();
    at_ = sticks.empty() ? nullptr : sticks.front();
    if (keysHint) keysHint->gameObject().SetActive(false);
  }
  if (held() && input.pointerMoved) PutBack();  // the mouse takes over
  // The arrows and Enter reach the board only while the keys lead (the first one after the mouse brings the
  // cursor back and goes no further); H and R work either way.
  const bool onTop = OnBoard() && OnTop();
  if (onTop) {
    const auto used = std::remove_if(input.keys.begin(), input.keys.end(), [&](const engine::KeyPress& press) {
      return OnBoard() && Use(press);
    });
    if (used != input.keys.end() && !hintSaid_ && keysHint) {
      hintSaid_ = true;
      keysHint->gameObject().SetActive(true);
    }
    input.keys.erase(used, input.keys.end());
  }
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
