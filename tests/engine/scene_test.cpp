/*
 * Exercises the scene through a test scene whose frames are run by hand: objects are built,
 * changed between or during frames, and then counters or a log kept by their components are
 * compared with what should have run. Whether an object is shown depends on its parents too, and
 * decides whether its components start and update. The last tests need no frames and check the
 * arithmetic of world positions and of the camera.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_scene.h"

using namespace engine;

namespace {

// Counts its own callbacks, so a test can tell which of them ran and how often. The pointer to a
// collider is there to show what copying a template does to links between components.
struct Counter : Behaviour<Counter> {
  int awakes = 0, starts = 0, updates = 0;
  Collider2D* own = nullptr;
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
  void Update() override { ++updates; }
  // A copied pointer still names the template's collider; the map gives the copy's counterpart
  // instead.
  void Relink(const CloneMap& map) override { own = map.Find(own); }
};

TEST(Scene, VisibleOnlyWhenItAndEveryObjectAboveItAreShown) {
  TestScene t;
  GameObject& parent = t.scene.canvas().AddChild("Parent");
  GameObject& panel = parent.AddChild("Panel");
  EXPECT_TRUE(panel.activeInHierarchy());
  parent.SetActive(false);
  // Hiding the parent leaves the child's own flag alone, which is why showing the parent again is
  // enough to bring the child back.
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(panel.activeInHierarchy());
  parent.SetActive(true);
  panel.SetActive(false);
  EXPECT_FALSE(panel.activeInHierarchy());
}

// Shown or hidden, an arrangement lays its object out for the first frame and again for each new size or
// safe area, parents first, and not on frames where neither changed.
TEST(Scene, ArrangementsRunForEachNewShapeOfTheWindow) {
  TestScene t;
  GameObject& panel = t.scene.canvas().AddChild("Panel");
  GameObject& button = panel.AddChild("Button");
  panel.SetActive(false);
  std::vector<std::string> seen;
  // The returned function outlives this call, so it holds references to the test's own locals and
  // a copy of the pointer to the name, which is a literal.
  auto record = [&](const char* who) {
    return [&seen, &t, who] {
      seen.push_back(std::string(who) + " " + std::to_string(int(t.scene.screenSize.x)) + "x" +
                     std::to_string(int(t.scene.screenSize.y)) + " top " + std::to_string(int(t.scene.safeArea.top)));
    };
  };
  // The child's arrangement is added before its parent's, so the expected order, panel first,
  // cannot come from the order of creation.
  button.AddComponent<Arrangement>().arrange = record("button");
  panel.AddComponent<Arrangement>().arrange = record("panel");
  // The second frame has the same size and safe area, so it must add nothing to the log.
  t.Frames(2);
  t.scene.screenSize = {390, 844};
  t.Frames(2);
  t.scene.safeArea.top = 47;
  t.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"panel 1280x720 top 0", "button 1280x720 top 0", "panel 390x844 top 0",
                                            "button 390x844 top 0", "panel 390x844 top 47", "button 390x844 top 47"}));
}

TEST(Scene, HiddenComponentsWaitForTheirFirstFrameUntilShown) {
  TestScene t;
  GameObject& o = t.scene.world().AddChild("O");
  Counter& c = o.AddComponent<Counter>();
  o.SetActive(false);
  t.Frames(2);
  EXPECT_EQ(c.starts, 0);
  o.SetActive(true);
  t.Frames(2);
  EXPECT_EQ(c.awakes, 1);
  EXPECT_EQ(c.starts, 1);
  // Start and the first Update fall in the same frame, so two frames after showing it give two
  // updates.
  EXPECT_EQ(c.updates, 2);
}

// Start-up relies on it: what a component sets up at creation is in place before any other starts.
TEST(Scene, EveryAwakeOfAFrameRunsBeforeAnyStart) {
  TestScene t;
  std::vector<std::string> calls;
  struct Noted : Behaviour<Noted> {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void Awake() override { calls->push_back("awake " + name); }
    void Start() override { calls->push_back("start " + name); }
  };
  for (const char* name : {"a", "b"}) {
    Noted& n = t.scene.world().AddChild(name).AddComponent<Noted>();
    // The log's address is set only after AddComponent has returned. This relies on Awake waiting
    // for the next frame: run inside AddComponent, it would go through a null pointer.
    n.calls = &calls, n.name = name;
  }
  t.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"awake a", "awake b", "start a", "start b"}));
}

TEST(Scene, TemplateCopiesAreDeepAndPointAtTheirOwnParts) {
  TestScene t;
  GameObject& original = t.scene.CreateTemplate("Prefabs/Thing");
  original.tag = "Thing";
  original.localScale = {2, 2, 1};
  Counter& counter = original.AddComponent<Counter>();
  // Points into the template, so a copy that merely kept the value would fail the comparison with
  // its own collider below.
  counter.own = &original.AddComponent<Collider2D>();
  original.AddChild("Child").localPosition = {1, 0, 0};

  GameObject& holder = t.scene.world().AddChild("Holder");
  GameObject& a = t.scene.Instantiate("Prefabs/Thing", holder);
  GameObject& b = t.scene.Instantiate("Prefabs/Thing", holder);
  ASSERT_EQ(holder.children().size(), 2u);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.tag, "Thing");
  EXPECT_EQ(a.children().at(0)->localPosition.x, 1);
  EXPECT_EQ(a.GetComponent<Counter>()->own, a.GetComponent<Collider2D>());
  // No frame has run yet: Instantiate itself wakes the copy, unlike a component added directly to
  // the scene, which waits for a frame.
  EXPECT_EQ(a.GetComponent<Counter>()->awakes, 1);
  EXPECT_EQ(counter.awakes, 0);  // the template itself never runs
  t.Frames(1);
  EXPECT_EQ(counter.updates, 0);
  EXPECT_EQ(b.GetComponent<Counter>()->updates, 1);
}

// An update that hides an object, or moves it under a hidden one, stops it from updating in that same frame.
TEST(Scene, AnUpdateThatHidesAnObjectLaterInTheFrameStopsItsUpdate) {
  // Runs its function once. The exchange empties it first, and calling an empty std::function
  // throws, so an Act may see only one frame.
  struct Act : Behaviour<Act> {
    std::function<void()> once;
    void Update() override { std::exchange(once, nullptr)(); }
  };
  struct Case {
    const char* what;
    std::function<void(GameObject& parent, GameObject& shelf)> act;
    int updates;
  };
  const Case cases[] = {
      {"nothing", [](GameObject&, GameObject&) {}, 1},
      {"its parent hidden", [](GameObject& parent, GameObject&) { parent.SetActive(false); }, 0},
      {"moved under a hidden one", [](GameObject& parent, GameObject& shelf) { parent.SetParent(shelf); }, 0},
      {"hidden and shown again", [](GameObject& parent, GameObject&) { parent.SetActive(false), parent.SetActive(true); }, 1},
  };
  for (const Case& c : cases) {
    TestScene t;
    // The actor is added to the world before the parent, so that its update comes first and can
    // still affect the child's in the same frame.
    Act& act = t.scene.world().AddChild("Actor").AddComponent<Act>();
    GameObject& shelf = t.scene.world().AddChild("Shelf");
    shelf.SetActive(false);
    GameObject& parent = t.scene.world().AddChild("Parent");
    Counter& counter = parent.AddChild("Child").AddComponent<Counter>();
    act.once = [&] { c.act(parent, shelf); };
    t.Frames(1);
    EXPECT_EQ(counter.updates, c.updates) << c.what;
  }
}

// A scene at rest for some frames, then changed between two frames: the next frames run what it now shows.
TEST(Scene, ChangesBetweenFramesAtRestShowInTheNextFramesUpdates) {
  struct Case {
    const char* what;
    // Changes the scene, given a shown object, a hidden one and a counter already running on the shown one;
    // gives the counter to watch.
    std::function<Counter&(GameObject& shown, GameObject& hidden, Counter& running)> change;
    // A component that first runs after the change shows 1 and 2, as it starts and updates in the
    // first of the two frames.
    int starts, updates;  // the watched counter's over the two frames after the change
  };
  const Case cases[] = {
      {"a component added", [](GameObject& shown, GameObject&, Counter&) -> Counter& {
         return shown.AddComponent<Counter>(); }, 1, 2},
      {"a child added with one", [](GameObject& shown, GameObject&, Counter&) -> Counter& {
         return shown.AddChild("New").AddComponent<Counter>(); }, 1, 2},
      {"one added under a hidden object", [](GameObject&, GameObject& hidden, Counter&) -> Counter& {
         return hidden.AddChild("New").AddComponent<Counter>(); }, 0, 0},
      {"the running one disabled", [](GameObject&, GameObject&, Counter& running) -> Counter& {
         running.enabled = false;
         return running; }, 0, 0},
      {"its object hidden", [](GameObject& shown, GameObject&, Counter& running) -> Counter& {
         shown.SetActive(false);
         return running; }, 0, 0},
      {"its object moved under a hidden one", [](GameObject& shown, GameObject& hidden, Counter& running) -> Counter& {
         shown.SetParent(hidden);
         return running; }, 0, 0},
      {"the hidden object shown", [](GameObject&, GameObject& hidden, Counter&) -> Counter& {
         hidden.SetActive(true);
         return *hidden.GetComponent<Counter>(); }, 1, 2},
      {"one disabled from the start enabled", [](GameObject& shown, GameObject&, Counter&) -> Counter& {
         Counter& off = *shown.Find("Off")->GetComponent<Counter>();
         off.enabled = true;
         return off; }, 1, 2},
  };
  for (const Case& c : cases) {
    TestScene t;
    GameObject& shown = t.scene.world().AddChild("Shown");
    Counter& running = shown.AddComponent<Counter>();
    // Disabled before any frame has run, so its Start is still to come when a case enables it.
    shown.AddChild("Off").AddComponent<Counter>().enabled = false;
    GameObject& hidden = t.scene.world().AddChild("Hidden");
    hidden.AddComponent<Counter>();
    hidden.SetActive(false);
    t.Frames(3);
    Counter& watched = c.change(shown, hidden, running);
    // The counts are taken after the change but before the next frame, so the three frames at rest
    // drop out: the running counter goes in with its earlier updates, a new one with none.
    const int starts = watched.starts, updates = watched.updates;
    t.Frames(2);
    EXPECT_EQ(watched.starts - starts, c.starts) << c.what;
    EXPECT_EQ(watched.updates - updates, c.updates) << c.what;
  }
}

TEST(Scene, DestroyedObjectLeavesItsParentAtOnceAndStopsRunning) {
  TestScene t;
  GameObject& parent = t.scene.world().AddChild("Parent");
  GameObject& doomed = parent.AddChild("Doomed");
  Counter& c = doomed.AddComponent<Counter>();
  t.Frames(1);
  t.scene.Destroy(doomed);
  EXPECT_TRUE(parent.children().empty());
  // Destroy takes the object out of the tree at once but frees it later, so the reference may be
  // read here and no longer after the next frame.
  EXPECT_EQ(c.updates, 1);  // still readable until the frame ends
  t.Frames(1);
  EXPECT_EQ(t.scene.FindVisible("Doomed"), nullptr);
}

TEST(Scene, WorldPositionFollowsParentsTurnAndScale) {
  TestScene t;
  GameObject& parent = t.scene.world().AddChild("Parent");
  parent.localPosition = {1, 2, 0};
  parent.localEulerAngles.z = 90;
  parent.localScale = {2, 2, 1};
  GameObject& child = parent.AddChild("Child");
  child.localPosition = {1, 0, 0};
  // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent's (1, 2) to (1, 4).
  EXPECT_NEAR(child.WorldPosition().x, 1, 1e-5);
  EXPECT_NEAR(child.WorldPosition().y, 4, 1e-5);
  // The same steps undone in reverse: (3, 2) less (1, 2) is (2, 0), turned back it is (0, -2), and
  // halved it is (0, -1).
  child.SetWorldPosition({3, 2, 0});
  EXPECT_NEAR(child.localPosition.x, 0, 1e-5);
  EXPECT_NEAR(child.localPosition.y, -1, 1e-5);
}

TEST(Camera, ScreenToWorldAndBack) {
  TestScene t;
  // The size is half the height of the view, so 4 units fill 720 pixels, 180 pixels to a unit; the
  // width follows from the screen's shape.
  t.scene.camera().orthographicSize = 2;
  const Vec2 screen{1280, 720};
  const Vec2 centre = t.scene.camera().ScreenToWorld({640, 360}, screen);
  EXPECT_FLOAT_EQ(centre.x, 0);
  EXPECT_FLOAT_EQ(centre.y, 0);
  const Vec2 topLeft = t.scene.camera().ScreenToWorld({0, 0}, screen);
  EXPECT_NEAR(topLeft.x, -2 * 1280.0f / 720.0f, 1e-5);
  EXPECT_FLOAT_EQ(topLeft.y, 2);
  // World y points up and screen y down, so one unit right and one down from the centre add 180
  // pixels to both coordinates, giving (820, 540).
  const Vec2 back = t.scene.camera().WorldToScreen({1, -1}, screen);
  EXPECT_NEAR(back.x, 640 + 180, 1e-3);
  EXPECT_NEAR(back.y, 360 + 180, 1e-3);
}

}  // namespace
