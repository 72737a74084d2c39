#include "engine/focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_scene.h"

using namespace engine;

namespace {

ScreenRect At(float x, float y, float size = 4) { return {x - size / 2, y - size / 2, size, size}; }

TEST(NearestToward, TakesWhatIsLevelFirstThenTheNearestThatWayAndNothingMostlyAside) {
  // A 3 x 2 grid of 4 x 4 cells with a pitch of 10, y down, and one place off to the lower right.
  const std::vector<ScreenRect> places{At(0, 0),   At(10, 0),  At(20, 0), At(0, 10),
                                       At(10, 10), At(20, 10), At(32, 24)};
  struct Case {
    int from;
    Vec2 way;
    int expected;
  };
  const Case cases[] = {
      {0, {1, 0}, 1},   {1, {1, 0}, 2},   {2, {1, 0}, 6}, {0, {0, 1}, 3},  {4, {0, -1}, 1}, {4, {-1, 0}, 3},
      {3, {-1, 0}, -1}, {1, {0, -1}, -1}, {5, {0, 1}, 6}, {6, {-1, 0}, 5}, {6, {0, -1}, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NearestToward(places[c.from], c.way, places, 2), c.expected)
        << "from " << c.from << " toward " << c.way.x << "," << c.way.y;
  // Within the margin counts as level with the start, not ahead of it.
  EXPECT_EQ(NearestToward(At(0, 0), {0, 1}, {At(30, 1.5f)}, 2), -1);
  EXPECT_EQ(NearestToward(At(0, 0), {0, 1}, {At(5, 2.5f)}, 2), 0);
  EXPECT_EQ(NearestToward(At(0, 0), {0, 1}, {At(5.1f, 2.5f)}, 2), -1) << "more than twice as far aside as ahead";
  // Something level with the start, however far, comes before something nearer but off to the side.
  EXPECT_EQ(NearestToward(At(0, 0, 10), {1, 0}, {At(6, -9), At(40, 4)}, 2), 1);
  EXPECT_EQ(NearestToward(At(0, 0, 10), {1, 0}, {At(6, -9), At(40, 9.5f, 2)}, 2), 0);
}

// A screen of buttons on a 1920x1080 reference screen, where a reference unit is a pixel.
struct FocusTest : testing::Test {
  TestScene t;
  std::vector<std::string> pressed;

  FocusTest() {
    t.scene.screenSize = {1920, 1080};
    GameObject& ring = t.scene.canvas().AddChild("Ring");
    ring.rect.emplace();
    t.scene.focus().ring = &ring;
  }
  GameObject& Panel(GameObject& parent, const std::string& name) {
    GameObject& panel = parent.AddChild(name);
    panel.rect.emplace().Stretch();
    panel.AddComponent<Image>();  // takes every press, so what lies under it is covered
    return panel;
  }
  // A button of 100 x 100 whose centre is at (x, y) on the screen, y down.
  Button& Add(GameObject& parent, const std::string& name, float x, float y) {
    GameObject& o = parent.AddChild(name);
    RectTransform& r = o.rect.emplace();
    r.anchorMin = r.anchorMax = {0, 1};
    r.anchoredPosition = {x, -y};
    o.AddComponent<Image>();
    Button& b = o.AddComponent<Button>();
    b.onClick = [this, name] { pressed.push_back(name); };
    return b;
  }
  void Key(KeyPress press) {
    t.scene.input().KeyDown(press);
    t.Frames(1);
  }
  // A 400 x 300 list at the top left holding eight rows 100 high, 120 apart; its content is returned.
  RectTransform& List() {
    GameObject& screen = Panel(t.scene.canvas(), "Screen");
    GameObject& list = screen.AddChild("List");
    RectTransform& r = list.rect.emplace();
    r.anchorMin = r.anchorMax = {0, 1}, r.pivot = {0, 1}, r.sizeDelta = {400, 300};
    list.AddComponent<Image>();
    ScrollView& view = list.AddComponent<ScrollView>();
    GameObject& content = list.AddChild("Content");
    RectTransform& c = content.rect.emplace();
    c.anchorMin = {0, 1}, c.anchorMax = {1, 1}, c.pivot = {0.5f, 1}, c.sizeDelta = {0, 1000};
    view.content = &content;
    for (int i = 0; i < 8; ++i) Add(content, "Row" + std::to_string(i + 1), 200, 60 + 120.0f * i);
    return c;
  }
  std::string Focused() const {
    const Button* b = t.scene.focus().focused();
    return b ? b->gameObject().name : "";
  }
};

TEST_F(FocusTest, TabWalksInReadingOrderBothWaysAndEnterPressesWhatIsFocused) {
  GameObject& screen = Panel(t.scene.canvas(), "Screen");
  // Out of order in the tree, and the row's second control a little higher than its first.
  Add(screen, "Bottom", 500, 800);
  Add(screen, "TopRight", 900, 195);
  Add(screen, "TopLeft", 300, 200);
  Add(screen, "Hidden", 600, 500).gameObject().SetActive(false);
  Add(screen, "Locked", 700, 500).interactable = false;
  Add(screen, "Elsewhere", 100, 500).focusable = false;
  t.Frames(1);
  EXPECT_EQ(Focused(), "TopLeft");
  const struct {
    KeyPress press;
    const char* expected;
  } steps[] = {
      {{Key::TAB}, "TopRight"},       {{Key::TAB}, "Bottom"},      {{Key::TAB}, "TopLeft"},
      {{Key::TAB, true}, "Bottom"},   {{Key::UP}, "TopLeft"},      {{Key::RIGHT}, "TopRight"},
      {{Key::PAD_DOWN}, "Bottom"},    {{Key::PAD_LEFT}, "Bottom"},
  };
  for (const auto& step : steps) {
    Key(step.press);
    EXPECT_EQ(Focused(), step.expected) << static_cast<int>(step.press.key);
  }
  Key({Key::RETURN});
  Key({Key::SPACE, false, false, true});  // a held key's repeat presses nothing
  Key({Key::RETURN, false, true});        // Alt+Enter is the window's, not the button's
  Key({Key::PAD_A});
  EXPECT_EQ(pressed, (std::vector<std::string>{"Bottom", "Bottom"}));
}

TEST_F(FocusTest, TheRingFollowsTheFocusStepsAsideForTheMouseAndTheFirstKeyOnlyBringsItBack) {
  GameObject& screen = Panel(t.scene.canvas(), "Screen");
  Add(screen, "A", 300, 200);
  Add(screen, "B", 900, 200);
  t.Frames(1);
  GameObject& ring = *t.scene.focus().ring;
  ASSERT_TRUE(ring.activeSelf());
  EXPECT_NEAR(t.scene.ui().Place(ring, t.scene.screenSize).centre().x, 300, 1e-3);
  EXPECT_NEAR(t.scene.ui().Place(ring, t.scene.screenSize).w, 100 + 2 * t.scene.focus().ringMargin, 1e-3);

  t.scene.input().pointerMoved = true;
  t.Frames(1);
  EXPECT_FALSE(ring.activeSelf());
  Key({Key::RIGHT});
  EXPECT_TRUE(ring.activeSelf());
  EXPECT_EQ(Focused(), "A");
  Key({Key::RETURN});
  t.scene.input().pointerMoved = true;
  t.Frames(1);
  Key({Key::RETURN});
  EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
  Key({Key::RIGHT});
  EXPECT_NEAR(t.scene.ui().Place(ring, t.scene.screenSize).centre().x, 900, 1e-3);
  // A pulse of the control leaves its ring still.
  t.scene.focus().focused()->gameObject().localScale = {1.07f, 1.07f, 1};
  t.Frames(1);
  EXPECT_NEAR(t.scene.ui().Place(ring, t.scene.screenSize).w, 100 + 2 * t.scene.focus().ringMargin, 1e-3);
  // A ring with a group of its own fades with the screen under it.
  CanvasGroup& fade = ring.AddComponent<CanvasGroup>();
  screen.AddComponent<CanvasGroup>().alpha = 0.25f;
  t.Frames(1);
  EXPECT_FLOAT_EQ(fade.alpha, 0.25f);
}

TEST_F(FocusTest, ALayerOpensOnItsNaturalControlAndClosingItReturnsToWhereTheFocusWas) {
  GameObject& screen = Panel(t.scene.canvas(), "Screen");
  Add(screen, "A", 300, 200);
  Add(screen, "B", 900, 200);
  GameObject& popup = Panel(t.scene.canvas(), "Popup");
  Add(popup, "Cancel", 600, 600);
  Add(popup, "Ok", 900, 600).startsFocused = true;
  popup.SetActive(false);
  t.Frames(1);
  Key({Key::RIGHT});
  EXPECT_EQ(Focused(), "B");

  popup.SetActive(true);
  t.Frames(1);
  EXPECT_EQ(Focused(), "Ok");
  Key({Key::LEFT});
  Key({Key::UP});  // covered controls are not reachable
  EXPECT_EQ(Focused(), "Cancel");
  popup.SetActive(false);
  t.Frames(1);
  EXPECT_EQ(Focused(), "B");
  // A layer that takes no presses while it slides in has nothing to focus yet.
  popup.SetActive(true);
  popup.AddComponent<CanvasGroup>().blocksRaycasts = false;
  t.Frames(1);
  EXPECT_EQ(Focused(), "B");
  t.scene.Destroy(screen);
  t.Frames(1);
  EXPECT_EQ(Focused(), "");
  EXPECT_FALSE(t.scene.focus().ring->activeSelf());
}

TEST_F(FocusTest, MovingIntoAListScrollsItJustEnoughToShowTheFocus) {
  RectTransform& c = List();
  t.Frames(1);
  EXPECT_EQ(Focused(), "Row1");
  for (int i = 0; i < 3; ++i) Key({Key::DOWN});
  EXPECT_EQ(Focused(), "Row4");
  // Row 4 spans 370 to 470 in the content; a 300 high view shows it from a scroll of 170.
  EXPECT_NEAR(c.anchoredPosition.y, 170, 1e-3);
  Key({Key::TAB, true});
  EXPECT_NEAR(c.anchoredPosition.y, 170, 1e-3) << "row 3 is in view already";
  Key({Key::UP});
  Key({Key::UP});
  EXPECT_NEAR(c.anchoredPosition.y, 10, 1e-3);
}

TEST_F(FocusTest, AListThePlayerScrolledStaysWhereItIsAndTheFocusStartsOnWhatItShowsWhole) {
  RectTransform& c = List();
  c.anchoredPosition.y = 50;  // the first row, the natural one, is cut at the top
  t.scene.FindVisible("Row1")->GetComponent<Button>()->startsFocused = true;
  t.Frames(1);
  EXPECT_EQ(Focused(), "Row2");
  EXPECT_NEAR(c.anchoredPosition.y, 50, 1e-3);
}

}  // namespace
