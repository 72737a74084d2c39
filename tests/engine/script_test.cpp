/*
 * Checks how script text is parsed and then played into a scene one frame at a time. Parse yields
 * either a player or an error string, so refusals are read from the result and good scripts go
 * through Parsed. In the play tests BeforeFrame puts a step's input, size or insets into the
 * scene, and the test looks at the scene before it ends the frame, since the next step starts from
 * there. The last test builds a small canvas by hand and checks the text that ControlsReport makes
 * of it.
 */
#include "engine/headless/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "tests/support/test_scene.h"

using engine::ScriptPlayer;

namespace {

// A refused script fails the expectation with its text in the message; std::get then throws, so
// the test stops there instead of going on without a player.
ScriptPlayer Parsed(const std::string& text) {
  auto parsed = ScriptPlayer::Parse(text);
  EXPECT_TRUE(std::holds_alternative<ScriptPlayer>(parsed)) << text;
  return std::get<ScriptPlayer>(std::move(parsed));
}

TEST(ScriptParse, FrameCountsOutsideOneTo100000AreRefusedNamingTheLine) {
  // A drag takes two frames more than its count, for the press and the release, so the two largest
  // counts here would overflow a 32-bit int if they were let through.
  const char* refused[] = {
      "drag 1 2 3 4 2147483646", "drag 1 2 3 4 2147483647", "drag 1 2 3 4 100001", "drag 1 2 3 4 0",
      "wait 2147483647",         "wait 100001",             "wait 0",               "wait -5",
  };
  for (const char* line : refused) {
    auto parsed = ScriptPlayer::Parse("wait 1\n" + std::string(line) + "\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
    EXPECT_NE(std::get<std::string>(parsed).find("line 2"), std::string::npos) << std::get<std::string>(parsed);
  }
  // The upper limit itself is accepted. The script is parsed but not played, so its 200000-odd
  // frames cost nothing.
  Parsed("wait 100000\ndrag 1 2 3 4 100000\n");
}

// A drag of N frames: down on the first, N frames of moving, up on the last.
TEST(ScriptPlay, DragPressesMovesAndReleases) {
  TestScene t;
  ScriptPlayer player = Parsed("drag 0 0 30 60 3\n");
  std::vector<engine::Input> seen;
  while (!player.finished()) {
    ScriptPlayer::Frame frame = player.BeforeFrame(t.scene);
    ASSERT_TRUE(frame.error.empty()) << frame.error;
    // Takes a copy between BeforeFrame and the end of the frame, so each entry shows what the
    // scene was given for that frame.
    seen.push_back(t.scene.input());
    t.Frames(1);
  }
  // Three moving frames with one press and one release make five. The moves go in equal parts: the
  // first reaches x = 0 + 30 * 1/3 = 10, and the third reaches the end, y = 60.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_TRUE(seen[0].pointerWentDown);
  EXPECT_EQ(seen[1].pointerPosition.x, 10);
  EXPECT_EQ(seen[3].pointerPosition.y, 60);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(seen[i].pointerHeld && !seen[i].pointerWentUp) << i;
  // The release has a frame of its own after the last move, so the pointer is at the end point for
  // a frame while still held.
  EXPECT_TRUE(seen[4].pointerWentUp && !seen[4].pointerHeld);
}

// A key or a button goes down on one frame and comes up on the next, where the back keys act.
TEST(ScriptPlay, KeysAndGamepadButtonsGoDownThenUp) {
  using engine::Action;
  using Actions = std::vector<Action>;
  // The actions expected on the first and on the second frame of each step. Only the three that
  // give BACK act on the way up, so their first frame must be empty.
  const struct {
    const char* line;
    Actions down, up;
  } cases[] = {
      {"key Return", {Action::PRESS}, {}},           {"key left", {Action::LEFT}, {}},
      {"key Shift+Tab", {Action::PREVIOUS}, {}},     {"key Alt+Return", {Action::FULL_SCREEN}, {}},
      {"key F11", {Action::FULL_SCREEN}, {}},        {"key Escape", {}, {Action::BACK}},
      {"pad a", {Action::PRESS}, {}},                {"pad DPUP", {Action::UP}, {}},
      {"pad start", {Action::NATURAL}, {}},          {"pad b", {}, {Action::BACK}},
      {"pad back", {}, {Action::BACK}},
  };
  for (const auto& c : cases) {
    TestScene t;
    ScriptPlayer player = Parsed(std::string(c.line) + "\n");
    player.BeforeFrame(t.scene);
    EXPECT_EQ(t.scene.input().actions, c.down) << c.line;
    // Ends the input's frame alone, without a whole scene frame. The down actions must be gone by
    // the next check, which for most cases expects an empty list.
    t.scene.input().EndFrame();
    player.BeforeFrame(t.scene);
    EXPECT_EQ(t.scene.input().actions, c.up) << c.line;
    // The counterpart of the pointer test below: a key or pad step must not make it look as if the
    // mouse had moved.
    EXPECT_FALSE(t.scene.input().pointerMoved) << c.line;
    EXPECT_TRUE(player.finished()) << c.line;
  }
  // A missing name, an unknown one, a modifier with no key after it, a key's name given to the
  // pad, and two names at once.
  for (const char* refused : {"key", "key Banana", "key Shift+", "pad z", "pad Return", "key a b", "pad"})
    EXPECT_TRUE(std::holds_alternative<std::string>(ScriptPlayer::Parse(std::string(refused) + "\n"))) << refused;
}

// The flag must be set on all frames of a step, even where the pointer stays put: the drag's
// release frame is at 9 9, just where its one moving frame ended.
TEST(ScriptPlay, PointerStepsTellTheKeysThatTheMouseLeads) {
  for (const char* line : {"move 5 5", "press 5 5", "release 5 5", "click 5 5", "drag 1 1 9 9 1"}) {
    TestScene t;
    ScriptPlayer player = Parsed(std::string(line) + "\n");
    while (!player.finished()) {
      player.BeforeFrame(t.scene);
      EXPECT_TRUE(t.scene.input().pointerMoved) << line;
      t.Frames(1);
    }
  }
}

// A touch drag: the pointer steps after "pointer finger" are a finger's, until "pointer mouse".
TEST(ScriptPlay, PointerFingerMakesThePointerStepsAfterItAFingers) {
  // No kind, an unknown kind, two kinds, and a capital letter: the kind's name is matched by case.
  for (const char* line : {"pointer", "pointer pen", "pointer finger mouse", "pointer Finger"})
    EXPECT_TRUE(std::holds_alternative<std::string>(ScriptPlayer::Parse(std::string(line) + "\n"))) << line;
  TestScene t;
  ScriptPlayer player = Parsed("press 5 5\npointer finger\ndrag 1 1 9 9 1\npointer mouse\nclick 5 5\n");
  std::vector<bool> touch;
  while (!player.finished()) {
    player.BeforeFrame(t.scene);
    touch.push_back(t.scene.input().pointerIsTouch);
    t.Frames(1);
  }
  // Each pointer step takes a frame and already counts as its new kind: one frame of press, one
  // for the finger and three of drag, one for the mouse and two of click, eight in all.
  EXPECT_EQ(touch, (std::vector<bool>{false, true, true, true, true, false, false, false}));
}

TEST(ScriptParse, ResizeTakesAWidthAndHeightOfOneTo16384Pixels) {
  // Both sides must be plain whole numbers joined by an x, with nothing after them; zero, a sign,
  // an exponent and 16385 are refused.
  const char* refused[] = {"resize",          "resize 800",     "resize 800x",   "resize x600",  "resize 0x600",
                           "resize 800x-1",   "resize 16385x600", "resize 800 600", "resize 8e2x600",
                           "resize 800x600 1"};
  for (const char* line : refused) {
    auto parsed = ScriptPlayer::Parse(std::string(line) + "\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
    EXPECT_NE(std::get<std::string>(parsed).find("line 1"), std::string::npos) << line;
  }
  // The parser takes sides up to 16384 even though playing such a step clamps them to 8192, as a
  // later test shows.
  Parsed("resize 1x1\nresize 16384x16384\n");
}

// The scene has the new size on the frame of the step, and the window is told to take it.
TEST(ScriptPlay, ResizeGivesTheSceneAndTheWindowTheNewSize) {
  TestScene t;
  ScriptPlayer player = Parsed("wait 1\nresize 800x1280\n");
  // The wait has the first frame to itself, so the new size must not show up before the second.
  EXPECT_FALSE(player.BeforeFrame(t.scene).resize.has_value());
  t.Frames(1);
  const ScriptPlayer::Frame frame = player.BeforeFrame(t.scene);
  ASSERT_TRUE(frame.resize.has_value());
  EXPECT_EQ(*frame.resize, (engine::Vec2{800, 1280}));
  // BeforeFrame itself changes the scene's size; no frame has run since the call.
  EXPECT_EQ(t.scene.screenSize, (engine::Vec2{800, 1280}));
}

// As a window manager would, the script's window keeps within the largest side the game draws.
TEST(ScriptPlay, AResizeOverTheLimitIsClampedWithALogLine) {
  std::vector<std::string> log;
  const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
  TestScene t;
  // Each side is clamped by itself, so 16384x600 becomes 8192x600 and not a smaller picture of the
  // same shape. The second step sits exactly on the limit and must add no log line.
  ScriptPlayer player = Parsed("resize 16384x600\nresize 8192x8192\n");
  ScriptPlayer::Frame frame = player.BeforeFrame(t.scene);
  EXPECT_EQ(t.scene.screenSize, (engine::Vec2{8192, 600}));
  EXPECT_EQ(frame.resize, (engine::Vec2{8192, 600}));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("at most 8192 pixels; resized to 8192x600"), std::string::npos) << log[0];
  t.Frames(1);
  player.BeforeFrame(t.scene);
  EXPECT_EQ(t.scene.screenSize, (engine::Vec2{8192, 8192}));
  EXPECT_EQ(log.size(), 1u);
  engine::SetLogSink(previous);
}

TEST(ScriptParse, SafeAreaTakesFourInsetsOfZeroTo16384Pixels) {
  // Too few or too many insets, a negative one, one over the limit, commas in place of spaces, and
  // a controls step without its file name.
  for (const char* line : {"safe-area", "safe-area 1 2 3", "safe-area 1 2 3 4 5", "safe-area 1 2 -3 4",
                           "safe-area 0 0 0 16385", "safe-area 1,2,3,4", "controls"}) {
    auto parsed = ScriptPlayer::Parse(std::string(line) + "\n");
    EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
  }
  TestScene t;
  // Four different insets, so that any two swapped on their way to the scene would show.
  ScriptPlayer player = Parsed("safe-area 10 47 20 34\ncontrols shown.txt\n");
  player.BeforeFrame(t.scene);
  EXPECT_EQ(t.scene.safeArea, (engine::SafeArea{10, 47, 20, 34}));
  // Written by the frame loop once the frame is drawn, as a screenshot is: playing a script writes nothing.
  EXPECT_EQ(player.BeforeFrame(t.scene).controls, (std::vector<std::string>{"shown.txt"}));
}

// A control's touch area is its own rectangle grown by the parts under it that take the pointer; in a
// scrolling list only the part in view counts; hidden, faded and covered controls are left out.
TEST(ControlsReport, ListsShownControlsByTouchAreaAndTextsByPixelSize) {
  using namespace engine;
  TestScene t;
  t.scene.screenSize = {1920, 1080};
  t.scene.safeArea = {0, 47, 0, 34};
  // Makes a child whose anchors are fractions of its parent's rectangle. With a zero sizeDelta its
  // size comes from the anchors alone, so the pixels expected below can be worked out by hand.
  auto element = [](GameObject& parent, const char* name, Vec2 min, Vec2 max) -> GameObject& {
    GameObject& o = parent.AddChild(name);
    auto& r = o.rect.emplace();
    r.anchorMin = min, r.anchorMax = max, r.sizeDelta = {0, 0};
    return o;
  };
  GameObject& small = element(t.scene.canvas(), "Small", {0.1f, 0.1f}, {0.15f, 0.15f});
  small.AddComponent<Image>();
  small.AddComponent<Button>();
  // Fully transparent, yet its Image still takes the pointer and so widens the button's touch
  // area.
  element(small, "Reach", {-0.5f, -0.5f}, {1.5f, 1.5f}).AddComponent<Image>().color = {0, 0, 0, 0};
  element(small, "Caption", {0, 0}, {1, 1}).AddComponent<Text>().text = "Go";
  GameObject& hidden = element(t.scene.canvas(), "Hidden", {0.5f, 0.5f}, {0.6f, 0.6f});
  hidden.AddComponent<Image>();
  hidden.AddComponent<Button>();
  hidden.SetActive(false);
  GameObject& faded = element(t.scene.canvas(), "Faded", {0.7f, 0.5f}, {0.8f, 0.6f});
  faded.AddComponent<Image>();
  faded.AddComponent<Button>();
  faded.AddComponent<CanvasGroup>().alpha = 0;

  const std::string report = ControlsReport(t.scene);
  // Anchors count from the bottom and the report from the top. Small spans x 192 to 288 and y 108
  // to 162; Reach widens that to 144 to 336 and 81 to 189, so the top edge is 1080 - 189 = 891.
  EXPECT_NE(report.find("screen 1920 1080\nsafe 0 47 0 34\n"), std::string::npos) << report;
  // 96x54 pixels, grown by half of that on every side.
  EXPECT_NE(report.find("control Small 144 891 192 108\n"), std::string::npos) << report;
  EXPECT_NE(report.find("text Caption 48\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("Hidden"), std::string::npos) << report;
  EXPECT_EQ(report.find("Faded"), std::string::npos) << report;

  // A full-screen panel laid over it covers it.
  element(t.scene.canvas(), "Cover", {0, 0}, {1, 1}).AddComponent<Image>();
  // Cover has an Image and no Button: being on top and taking the pointer is enough to drop Small
  // from the list.
  EXPECT_EQ(ControlsReport(t.scene).find("control Small"), std::string::npos);
}

}  // namespace
