#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "board/stick.h"
#include "engine/headless/script.h"
#include "engine/render.h"
#include "tests/ingame/in_game_scene.h"

using engine::Vec2;

namespace {

// Plays a script on the scene to its end, a frame a line (and more for drags and waits).
void Play(InGameScene& s, const std::string& text) {
  auto parsed = engine::ScriptPlayer::Parse(text);
  ASSERT_TRUE(std::holds_alternative<engine::ScriptPlayer>(parsed));
  auto& player = std::get<engine::ScriptPlayer>(parsed);
  while (!player.finished()) {
    ASSERT_TRUE(player.BeforeFrame(s.t.scene).error.empty());
    s.t.Frames(1);
  }
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The lens's copies of the board's pictures: the one drawn with `sprite` in `colour`, if any.
const engine::SpriteRenderer* CopyOf(const engine::GameObject& lens, const std::string& sprite, engine::Color colour) {
  for (const auto& child : lens.children())
    if (auto* copy = child->GetComponent<engine::SpriteRenderer>(); copy && copy->enabled && child->name == "Copy" &&
                                                                    copy->sprite == sprite && copy->color == colour)
      return copy;
  return nullptr;
}

// On a phone held upright, the 6's lower left stick dragged over its empty upper right slot, and held there.
TEST(Loupe, AFingerHoldingAStickSeesItAndTheLitSlotInALensAboveTheTouchAndTheMouseSeesNone) {
  for (const bool finger : {true, false}) {
    SCOPED_TRACE(finger ? "finger" : "mouse");
    InGameScene s;
    s.t.scene.screenSize = {390, 844};
    s.t.Frames(2);
    engine::GameObject& lens = *s.t.scene.world().Find("Loupe/Lens");
    Play(s, std::string(finger ? "pointer finger\n" : "") + "press @Cluster5/Slot5\nmove @Cluster5/Slot3\nwait 2\n");
    const Vec2 touch = s.t.scene.input().pointerPosition;
    const Stick* held = nullptr;
    for (const auto& child : s.t.scene.FindVisible("Cluster5")->children())
      if (auto* stick = child->GetComponent<Stick>(); stick && stick->isTouched()) held = stick;
    ASSERT_NE(held, nullptr);
    EXPECT_LT(Distance(s.t.scene.ScreenCentre(held->gameObject()), touch), 0.5f) << "the stick's centre is on the touch";
    ASSERT_EQ(lens.activeInHierarchy(), finger);
    if (!finger) continue;

    // Above the finger, clear of it, and no further than a finger's width and the lens itself.
    const Vec2 centre = s.t.scene.ScreenCentre(lens);
    EXPECT_LT(std::abs(centre.x - touch.x), 60) << "over the finger, or moved in from the edge";
    EXPECT_GT(touch.y - centre.y, 80);
    EXPECT_LT(touch.y - centre.y, 150);
    const engine::SpriteRenderer* stick = CopyOf(lens, "stick", engine::Color{1, 1, 1, 0.6f});
    ASSERT_NE(stick, nullptr) << "the held stick";
    EXPECT_LT(Distance(s.t.scene.ScreenCentre(stick->gameObject()), centre), 0.5f);
    EXPECT_GT(stick->size.y, held->picture().GetComponent<engine::SpriteRenderer>()->size.y * 1.4f) << "larger";
    const engine::SpriteRenderer* slot = CopyOf(lens, "slot", Stick::HOVER_TINT);
    ASSERT_NE(slot, nullptr) << "the slot under it, lit";
    EXPECT_LT(Distance(s.t.scene.ScreenCentre(slot->gameObject()), centre), 0.5f);

    Play(s, "release @Cluster5/Slot3\n");
    EXPECT_FALSE(lens.activeInHierarchy()) << "let go";
  }
}

// Near the top of a wide window there is no room above the finger: the lens goes beside it. Near a side
// edge it stays above, moved inward. It never leaves the screen.
TEST(Loupe, TheLensStaysOnTheScreenBesideTheFingerWhereThereIsNoRoomAbove) {
  const struct {
    Vec2 screen, touch;
    bool beside;
  } cases[] = {{{844, 390}, {300, 60}, true}, {{390, 844}, {10, 420}, false}, {{390, 844}, {385, 420}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.touch.x) + " " + std::to_string(c.touch.y));
    InGameScene s;
    s.t.scene.screenSize = c.screen;
    s.t.Frames(2);
    Play(s, "pointer finger\npress @Cluster5/Slot5\nmove " + std::to_string(static_cast<int>(c.touch.x)) + " " +
                std::to_string(static_cast<int>(c.touch.y)) + "\nwait 1\n");
    engine::GameObject& lens = *s.t.scene.world().Find("Loupe/Lens");
    ASSERT_TRUE(lens.activeInHierarchy());
    const Vec2 centre = s.t.scene.ScreenCentre(lens);
    const float radius = lens.GetComponent<engine::SpriteRenderer>()->size.x / 2 *
                         s.t.scene.camera().PixelsPerUnit(s.t.scene.screenSize);
    EXPECT_GE(centre.y - radius, -1);
    EXPECT_GE(centre.x - radius, -1);
    EXPECT_LE(centre.x + radius, c.screen.x + 1);
    if (c.beside) EXPECT_GT(centre.x - radius, c.touch.x) << "to the right of the finger, away from the nearer edge";
    else EXPECT_LT(centre.y + radius, c.touch.y) << "above the finger";
  }
}

}  // namespace
