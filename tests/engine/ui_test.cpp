/*
 * Lays out interface elements and compares their pixel rectangles with worked results, then plays
 * presses, moves and frames through a scene and checks which button was clicked, whether the
 * pointer counts as over the interface and how far content scrolled. Tests build a TestScene of
 * their own, set its screen size before placing or pressing anything, and hang elements from its
 * canvas. World objects take part through behaviours that read the interface's state in their
 * Update.
 */
#include <gtest/gtest.h>

#include "tests/support/test_scene.h"

using namespace engine;

namespace {

// With sizeDelta zero the rectangle is exactly the given fraction of its parent. Pivot and
// position keep their defaults, so a caller that needs others sets them on the returned element.
GameObject& Element(GameObject& parent, const char* name, Vec2 min, Vec2 max) {
  GameObject& o = parent.AddChild(name);
  auto& r = o.rect.emplace();
  r.anchorMin = min, r.anchorMax = max, r.sizeDelta = {0, 0};
  return o;
}

// One row of the table: the inputs measure y upwards, while expected is x, y, width and height
// from the top left corner.
struct Layout {
  Vec2 min, max, pivot, sizeDelta, anchoredPosition;
  ScreenRect expected;
};

TEST(UiLayout, AnchorsPivotSizeAndPositionOnAReferenceScreen) {
  // On 1920x1080 one reference unit is one pixel; the screen's y runs down.
  const Layout cases[] = {
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1920, 1080}},
      {{0, 0.85f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1920, 162}},
      {{0, 1}, {1, 1.15f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, -162, 1920, 162}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {200, 100}, {10, -20}, {970, 560, 200, 100}},
      {{0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 550, 940, 520}},
  };
  for (const Layout& c : cases) {
    TestScene t;
    t.scene.screenSize = {1920, 1080};
    GameObject& e = Element(t.scene.canvas(), "E", c.min, c.max);
    // sizeDelta adds to the anchored span and anchoredPosition shifts the pivot. In the fifth case
    // the anchor is the centre, (960, 540); with its top left corner as pivot, moved 10 right and
    // 20 down, the box starts at (970, 560). In the last, -20 shrinks 960x540 to 940x520, 10 off
    // each side.
    e.rect->pivot = c.pivot, e.rect->sizeDelta = c.sizeDelta, e.rect->anchoredPosition = c.anchoredPosition;
    const ScreenRect r = t.scene.ui().Place(e, t.scene.screenSize);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.w, c.expected.w, 1e-3);
    EXPECT_NEAR(r.h, c.expected.h, 1e-3);
  }
}

TEST(UiLayout, OtherScreensScaleSizesAndKeepAnchors) {
  TestScene t;
  // Upright: halfway (geometrically) between fitting the reference width (1080/1920) and fitting it turned (1).
  t.scene.screenSize = {1080, 1920};
  GameObject& box = Element(t.scene.canvas(), "Box", {0.5f, 0.5f}, {0.5f, 0.5f});
  box.rect->sizeDelta = {400, 400};
  GameObject& inner = Element(box, "Inner", {0, 0}, {0.5f, 1});
  // The scale is the square root of 0.5625 times 1, that is 0.75, so 400 units become 300 pixels,
  // centred on x 540. Inner takes half its parent's width, 150.
  const ScreenRect r = t.scene.ui().Place(box, t.scene.screenSize);
  EXPECT_NEAR(r.w, 300, 1e-3);
  EXPECT_NEAR(r.x, 540 - 150, 1e-3);
  EXPECT_NEAR(t.scene.ui().Place(inner, t.scene.screenSize).w, 150, 1e-3);
  box.localScale = {0, 0, 1};  // a pop-in at its start: nothing to see, nothing to press
  EXPECT_NEAR(t.scene.ui().Place(inner, t.scene.screenSize).w, 0, 1e-3);
}

// Members initialise in declaration order, so the scene must stay first. Front is added after Back
// and lies on top; it covers x 480 to 1440 and y 270 to 810, leaving the corners to Back.
struct RoutingTest : testing::Test {
  TestScene t;
  GameObject& back = Element(t.scene.canvas(), "Back", {0, 0}, {1, 1});
  GameObject& front = Element(t.scene.canvas(), "Front", {0.25f, 0.25f}, {0.75f, 0.75f});
  Button& backButton = back.AddComponent<Button>();
  Button& frontButton = front.AddComponent<Button>();
  int backClicks = 0, frontClicks = 0;
  void SetUp() override {
    t.scene.screenSize = {1920, 1080};
    back.AddComponent<Image>();
    front.AddComponent<Image>();
    backButton.onClick = [this] { ++backClicks; };
    frontButton.onClick = [this] { ++frontClicks; };
  }
};

TEST_F(RoutingTest, ThePressGoesToTheTopmostElement) {
  t.Click({960, 540});
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  t.Click({10, 10});
  EXPECT_EQ(backClicks, 1);
}

TEST_F(RoutingTest, AGroupThatStopsBlockingLetsPressesThrough) {
  CanvasGroup& group = front.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  t.Click({960, 540});
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 1);
  group.blocksRaycasts = true;
  t.Click({960, 540});
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(RoutingTest, ReleasingElsewhereOrOnAHiddenOrDisabledButtonDoesNothing) {
  t.Press({960, 540});
  t.Release({10, 10});
  // A button that is not interactable still covers what lies behind it: this click reaches
  // neither, which is why backClicks ends at 1.
  frontButton.interactable = false;
  t.Click({960, 540});
  frontButton.interactable = true;
  front.SetActive(false);
  t.Click({960, 540});
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 1);  // the hidden front no longer covers the back
}

// Counts presses that land on its box in the world. The interface is asked first, so a press it
// covers never gets as far as the collider. The box is borrowed and must be set before the first
// press.
struct Grabber : Behaviour<Grabber> {
  Collider2D* box = nullptr;
  int grabs = 0;
  void Update() override {
    const Scene& s = scene();
    if (s.ui().pointerOverUi() || !s.input().pointerWentDown) return;
    if (box->OverlapPoint(s.camera().ScreenToWorld(s.input().pointerPosition, s.screenSize))) ++grabs;
  }
};

TEST(UiRouting, PressesOffTheInterfaceReachWorldCollidersOnly) {
  TestScene t;
  t.scene.screenSize = {1920, 1080};
  GameObject& stick = t.scene.world().AddChild("Stick");
  Grabber& grabber = stick.AddComponent<Grabber>();
  grabber.box = &stick.AddComponent<Collider2D>(Collider2D::Box({1, 1}));
  GameObject& bar = Element(t.scene.canvas(), "Bar", {0, 0.9f}, {1, 1});
  bar.AddComponent<Image>();
  t.Click({960, 540});
  EXPECT_EQ(grabber.grabs, 1);
  stick.localPosition = {0, 4.8f, 0};  // under the bar
  // The bar spans the top 108 pixels, so y 27 is inside it.
  t.Click({960, 27});
  EXPECT_EQ(grabber.grabs, 1);
  EXPECT_TRUE(t.scene.ui().pointerOverUi());
  // The same click now counts, so the bar alone held back the previous one.
  bar.GetComponent<Image>()->raycastTarget = false;
  t.Click({960, 27});
  EXPECT_EQ(grabber.grabs, 2);
}

// What a world object sees of the interface when it updates, as a stick does.
struct PointerWatcher : Behaviour<PointerWatcher> {
  bool over = false;
  void Update() override { over = scene().ui().pointerOverUi(); }
};

TEST(UiRouting, APanelSlidingUnderAStillPointerCoversItTheFrameItArrives) {
  TestScene t;
  t.scene.screenSize = {1920, 1080};
  PointerWatcher& watcher = t.scene.world().AddChild("Watcher").AddComponent<PointerWatcher>();
  GameObject& panel = Element(t.scene.canvas(), "Panel", {0, 0}, {1, 0.2f});
  panel.AddComponent<Image>();
  panel.rect->anchoredPosition.y = -400;  // below the screen
  t.MoveTo({960, 1000});
  EXPECT_FALSE(watcher.over);
  // The panel is 216 pixels tall and rests with its top at y 864; at -150 that top is at 1014,
  // still below the pointer at 1000.
  for (float y : {-300.0f, -200.0f, -150.0f}) {  // still short of the pointer
    panel.rect->anchoredPosition.y = y;
    t.Frames(1);
    EXPECT_FALSE(watcher.over) << y;
  }
  // Only the panel moves, and one frame has to be enough: the pointer must be tested against the
  // panel's new place before the watcher's Update runs.
  panel.rect->anchoredPosition.y = 0;
  t.Frames(1);
  EXPECT_TRUE(watcher.over);
  EXPECT_TRUE(t.scene.ui().pointerOverUi());
  panel.SetActive(false);
  t.Frames(1);
  EXPECT_FALSE(watcher.over);
  EXPECT_FALSE(t.scene.ui().pointerOverUi());
}

}  // namespace

namespace {

TEST(UiScroll, DragAndWheelMoveTheContentWithinItsEndsAndADragIsNoClick) {
  TestScene t;
  t.scene.screenSize = {1920, 1080};
  GameObject& view = Element(t.scene.canvas(), "View", {0, 0}, {1, 1});
  view.AddComponent<Image>();
  ScrollView& scroll = view.AddComponent<ScrollView>();
  GameObject& content = view.AddChild("Content");
  auto& r = content.rect.emplace();
  r.anchorMin = {0, 1}, r.anchorMax = {1, 1}, r.pivot = {0.5f, 1}, r.sizeDelta = {0, 3080};  // 2000 below the fold
  scroll.content = &content;
  GameObject& cell = Element(content, "Cell", {0, 0}, {1, 1});
  cell.AddComponent<Image>();
  int clicks = 0;
  cell.AddComponent<Button>().onClick = [&] { ++clicks; };

  // Press and release both land on Cell, so only the 300 pixel drag between them keeps this from
  // being a click. Moving up the screen raises the content by the same amount.
  t.Press({960, 900});
  t.MoveTo({960, 600});
  t.Release({960, 600});
  EXPECT_FLOAT_EQ(r.anchoredPosition.y, 300);
  EXPECT_EQ(clicks, 0);
  t.scene.input().wheel = -100;  // far past the bottom
  t.Frames(1);
  EXPECT_FLOAT_EQ(r.anchoredPosition.y, 2000);
  // Zero is the bottom end and one the top, where the content's offset is 0.
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(r.anchoredPosition.y, 0);
  t.Click({960, 540});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
