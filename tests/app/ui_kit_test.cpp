#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/ui_kit.h"
#include "tests/ingame/in_game_scene.h"
#include "tests/support/test_scene.h"

using namespace engine;
namespace kit = app::kit;

namespace {

// A pressable card that remembers which copy it is.
struct Card : Behaviour<Card> {
  int id = 0;
  std::vector<int>* pressed = nullptr;
  void Clicked() { pressed->push_back(id); }
};

TEST(UiKit, ATemplateCopysButtonActsOnThatCopy) {
  TestScene t;
  t.scene.screenSize = {1920, 1080};
  std::vector<int> pressed;
  GameObject& original = t.scene.CreateTemplate("Card");
  original.rect.emplace();
  kit::AddImage(original, kit::WHITE);
  original.AddComponent<Button>();
  original.AddComponent<Card>().pressed = &pressed;
  kit::BindClickPerCopy(original, &Card::Clicked);

  GameObject& row = kit::Element(t.scene.canvas(), "Row", {0, 0}, {1, 1});
  std::vector<GameObject*> copies;
  for (int i = 0; i < 3; ++i) {
    GameObject& copy = t.scene.Instantiate(original, row);
    copy.rect->anchorMin = {i / 3.0f, 0}, copy.rect->anchorMax = {(i + 1) / 3.0f, 1};
    copy.GetComponent<Card>()->id = i + 1;
    copies.push_back(&copy);
  }
  t.Click(t.scene.ScreenCentre(*copies[1]));
  t.Click(t.scene.ScreenCentre(*copies[2]));
  EXPECT_EQ(pressed, (std::vector<int>{2, 3}));
}

TEST(UiKit, GridSharesTheRectangleAndCentresAShortLastRow) {
  TestScene t;
  GameObject& area = kit::Element(t.scene.canvas(), "Area", {0, 0}, {1, 1});
  const auto cells = kit::Grid(area, "Cell", 5, 3, {0, 0}, {1, 1}, {0.05f, 0.1f});
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[4]->name, "Cell5");
  const float width = 0.3f;  // (1 - 2 gaps) / 3
  EXPECT_NEAR(cells[0]->rect->anchorMin.x, 0, 1e-5);
  EXPECT_NEAR(cells[0]->rect->anchorMax.x, width, 1e-5);
  EXPECT_NEAR(cells[0]->rect->anchorMax.y, 1, 1e-5);
  EXPECT_NEAR(cells[2]->rect->anchorMax.x, 1, 1e-5);
  EXPECT_NEAR(cells[3]->rect->anchorMax.y, 0.45f, 1e-5);  // (1 - gap) / 2
  // The two cells of the last row sit half a pitch in from the left.
  EXPECT_NEAR(cells[3]->rect->anchorMin.x, (width + 0.05f) / 2, 1e-5);
  EXPECT_NEAR(cells[4]->rect->anchorMax.x, 1 - (width + 0.05f) / 2, 1e-5);
  EXPECT_TRUE(kit::Grid(area, "None", 0, 3, {0, 0}, {1, 1}, {0, 0}).empty());
}

TEST(UiKit, AScrollListsContentScrollsWithinItsHeight) {
  TestScene t;
  t.scene.screenSize = {1920, 1080};
  kit::ScrollList list = kit::MakeScrollList(t.scene.canvas(), "List", {0, 0}, {1, 0.5f});
  list.content.rect->sizeDelta.y = 1120;
  list.view.SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(list.content.rect->anchoredPosition.y, 1120 - 540);
  // Pinned to the view's top edge and as wide as the view.
  const engine::ScreenRect view = t.scene.ui().Place(list.view.gameObject(), t.scene.screenSize);
  list.view.SetVerticalNormalizedPosition(1);
  const engine::ScreenRect content = t.scene.ui().Place(list.content, t.scene.screenSize);
  EXPECT_FLOAT_EQ(content.y, view.y);
  EXPECT_FLOAT_EQ(content.w, view.w);
  EXPECT_FLOAT_EQ(content.h, 1120);
}

}  // namespace

namespace {

// A box kept in shape is the box it is on the reference screen, scaled evenly, on every window.
TEST(UiKit, AKeptShapeIsNotStretchedByTheWindow) {
  TestScene t;
  GameObject& side = kit::Element(t.scene.canvas(), "Side", {0, 0}, {0.5f, 1});
  GameObject& box = kit::KeepShape(kit::Element(side, "Box", {0.2f, 0.6f}, {0.8f, 0.9f}));
  for (Vec2 screen : {Vec2{1920, 1080}, Vec2{800, 1280}, Vec2{2560, 1080}}) {
    t.scene.screenSize = screen;
    const ScreenRect r = t.scene.ui().Place(box, screen);
    const float scale = UiSystem::ScaleFactor(screen);
    EXPECT_FLOAT_EQ(r.w, 0.6f * 960 * scale) << screen.x;
    EXPECT_FLOAT_EQ(r.h, 0.3f * 1080 * scale) << screen.x;
    // Still centred where the anchors' middle lies.
    EXPECT_FLOAT_EQ(r.centre().x, 0.25f * screen.x);
    EXPECT_FLOAT_EQ(r.centre().y, 0.25f * screen.y);
  }
}

}  // namespace

namespace {

double Luminance(engine::Color c) {
  const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ExpectLegibleCaptions(const engine::GameObject& o) {
  const auto* button = o.GetComponent<engine::Button>();
  const auto* face = o.GetComponent<engine::Image>();
  const engine::GameObject* caption = o.Find("Caption");
  // A caption on the face, not a label beside the button.
  const bool onFace = caption && caption->rect && caption->rect->anchorMin.x >= 0 && caption->rect->anchorMin.y >= 0 &&
                      caption->rect->anchorMax.x <= 1 && caption->rect->anchorMax.y <= 1;
  if (button && face && onFace && caption->GetComponent<engine::Text>()) {
    const engine::Text& text = *caption->GetComponent<engine::Text>();
    // A face seen through would put the caption on whatever lies under it.
    EXPECT_EQ(face->color.a, 1) << o.name << " has a see-through face";
    // A lone glyph (the close cross) is a graphic: 3:1; words need 4.5:1.
    const double needed = text.text.size() <= 2 ? 3.0 : 4.5;
    EXPECT_GE(Contrast(text.color, face->color), needed) << o.name << " \"" << text.text << "\"";
  }
  for (const auto& child : o.children()) ExpectLegibleCaptions(*child);
}

TEST(UiKit, EveryCaptionedButtonInTheGameReadsAgainstItsFace) {
  InGameScene s;
  ExpectLegibleCaptions(s.t.scene.canvas());
  EXPECT_NE(s.t.scene.canvas().Find("AdPanel/AdCloseButton"), nullptr);
}

}  // namespace
