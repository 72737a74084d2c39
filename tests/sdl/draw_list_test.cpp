#include "engine/sdl/draw_list.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/scene.h"
#include "engine/sdl/sprites.h"
#include "engine/sdl/text_cache.h"
#include "menus/main_levels_controller.h"
#include "tests/menus/menu_scene.h"
#include "tests/support/test_scene.h"

namespace {

using namespace engine;

// A list 300 units high showing rows 200 high, each its own shade of red, on a 1920x1080 screen.
class ListedRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    t_.scene.screenSize = {1920, 1080};
    GameObject& view = t_.scene.canvas().AddChild("List");
    view.rect.emplace().sizeDelta = {400, 300};
    content_ = &view.AddChild("Content");
    Top(*content_, 0, 1000);
    view.AddComponent<ScrollView>().content = content_;
    for (int i = 0; i < 5; ++i) {
      GameObject& row = content_->AddChild("Row");
      Top(row, -200.0f * i, 200);
      row.AddComponent<Image>().color = {(i + 1) / 10.0f, 0, 0, 1};
    }
  }
  void TearDown() override {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  static void Top(GameObject& o, float y, float height) {
    RectTransform& r = o.rect.emplace();
    // Anchored to the parent's top edge and hung from its own top, so y = -200 puts the top 200
    // units below the parent's.
    r.anchorMin = {0, 1}, r.anchorMax = {1, 1}, r.pivot = {0.5f, 1};
    r.sizeDelta = {0, height}, r.anchoredPosition = {0, y};
  }
  // The rows listed, by their number.
  std::vector<int> Listed() {
    sdl::Sprites sprites(renderer_, "/nonexistent");
    sdl::TextCache texts(renderer_, sdl::FindFonts("/nonexistent"));
    sdl::DrawList list(sprites, texts);
    list.List(t_.scene);
    std::vector<int> rows;
    // Undoes the shade given in SetUp: the third row's red is 0.3, about 76.5 of 255, and 76.5 /
    // 25.5 - 1 = 2. Rounding absorbs the loss to whole colour values.
    for (const sdl::DrawItem& item : list.items()) rows.push_back(static_cast<int>(std::lround(item.r / 25.5)) - 1);
    return rows;
  }

  TestScene t_;
  GameObject* content_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(ListedRows, RowsWhollyOutOfViewAreLeftOutAndComeBackWhenScrolledIn) {
  EXPECT_EQ(Listed(), (std::vector<int>{0, 1}));  // the second half in view
  // The view now covers 500 to 800 of the content: row 2 spans 400 to 600, row 3 spans 600 to 800,
  // and row 4 only starts at 800.
  content_->rect->anchoredPosition.y = 500;
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3}));  // the fifth row's top meets the list's bottom edge
  content_->rect->anchoredPosition.y = 550;
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 4}));
}

// A button's picture and label inside a list, listed frame after frame by one list: whatever changes between two
// frames, it lists what a list that never listed before does.
TEST(ListedAgain, WhateverChangesBetweenFramesIsListedAsAFreshListListsIt) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    sdl::Sprites sprites(renderer, STICKFIX_ASSETS "/images");
    sdl::TextCache texts(renderer, sdl::FindFonts(STICKFIX_ASSETS));
    sdl::DrawList list(sprites, texts);
    TestScene t;
    t.scene.screenSize = {1920, 1080};
    GameObject& panel = t.scene.canvas().AddChild("Panel");
    panel.rect.emplace().Stretch();
    auto& group = panel.AddComponent<CanvasGroup>();
    GameObject& view = panel.AddChild("List");
    view.rect.emplace().sizeDelta = {600, 400};
    GameObject& content = view.AddChild("Content");
    content.rect.emplace().sizeDelta = {600, 1000};
    view.AddComponent<ScrollView>().content = &content;
    GameObject& row = content.AddChild("Row");
    row.rect.emplace().sizeDelta = {300, 200};
    auto& picture = row.AddComponent<Image>();
    picture.sprite = "button";
    auto& button = row.AddComponent<Button>();
    GameObject& label = row.AddChild("Label");
    label.rect.emplace().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = "12";

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"the picture's colour", [&] { picture.color.g = 0.5f; }},
        {"its sprite", [&] { picture.sprite = "circle"; }},
        {"its slice", [&] { picture.slice = 20; }},
        {"its aspect kept", [&] { picture.slice = 0, picture.preserveAspect = true; }},
        {"the button pressed", [&] { t.Press(t.scene.ScreenCentre(row)); }},
        {"the button let go", [&] { t.Release({0, 0}); }},
        {"the button not pressable", [&] { button.interactable = false; }},
        {"the row moved", [&] { row.rect->anchoredPosition.x = 40; }},
        {"the row grown", [&] { row.rect->sizeDelta.y = 260; }},
        {"the row scaled", [&] { row.localScale = {1.1f, 1.1f, 1}; }},
        {"the group faded", [&] { group.alpha = 0.5f; }},
        {"the text, as long", [&] { text.text = "21"; }},
        {"its size", [&] { text.fontSize = 60; }},
        {"its colour", [&] { text.color.b = 0.5f; }},
        {"its alignment", [&] { text.alignment = Text::Align::TOP_LEFT; }},
        {"bold", [&] { text.bold = true; }},
        {"not wrapped", [&] { text.wrap = false; }},
        {"the list scrolled", [&] { content.rect->anchoredPosition.y = 60; }},
        {"the list made shorter", [&] { view.rect->sizeDelta.y = 150; }},
        {"the window", [&] { t.scene.screenSize = {1280, 720}; }},
        {"the picture disabled", [&] { picture.enabled = false; }},
    };
    list.List(t.scene);
    for (const auto& [what, change] : changes) {
      const std::vector<sdl::DrawItem> before = list.items();
      change();
      list.List(t.scene);
      sdl::DrawList fresh(sprites, texts);
      fresh.List(t.scene);
      EXPECT_TRUE(list.items() == fresh.items()) << what;
      EXPECT_FALSE(list.items() == before) << what << " changes nothing listed";
      ASSERT_EQ(list.texts().size(), fresh.texts().size()) << what;
      for (size_t i = 0; i < fresh.texts().size(); ++i) {
        EXPECT_EQ(list.texts()[i].width, fresh.texts()[i].width) << what;
        EXPECT_EQ(list.texts()[i].box.y, fresh.texts()[i].box.y) << what;
      }
    }
  }
  TTF_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The game's own lists, drawn with the pictures and fonts it ships: whatever the listing passes over of their
// rows, what it lists is what it lists when it looks at every row, in the frame after any change.
class ListedMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_EQ(TTF_Init(), 0);
    sprites_.emplace(renderer_, STICKFIX_ASSETS "/images");
    texts_.emplace(renderer_, sdl::FindFonts(STICKFIX_ASSETS));
    list_.emplace(*sprites_, *texts_);
    StartMenus();
  }
  void StartMenus() {
    menus_.emplace(&saved_);
    menus_->scene.screenSize = {1280, 720};
    menus_->Start();
  }
  void TearDown() override {
    UseCatalogue(std::nullopt);
    list_.reset(), texts_.reset(), sprites_.reset();
    TTF_Quit();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  static void Lists(GameObject& o, std::vector<ScrollView*>& found) {
    if (auto* view = o.GetComponent<ScrollView>()) found.push_back(view);
    for (auto& child : o.children()) Lists(*child, found);
  }
  // Runs a frame and lists it twice: as the game does, by the list that listed the frames before, and afresh
  // with every row of every list looked at.
  void ExpectNextFrameWhole(const std::string& when) {
    menus_->Frames(1);
    list_->List(menus_->scene);
    std::vector<ScrollView*> views;
    Lists(menus_->scene.canvas(), views);
    ASSERT_FALSE(views.empty());
    for (ScrollView* view : views) view->rowReach = std::numeric_limits<float>::infinity();
    sdl::DrawList whole(*sprites_, *texts_);
    whole.List(menus_->scene);
    for (ScrollView* view : views) view->rowReach = ScrollView{}.rowReach;
    EXPECT_TRUE(list_->items() == whole.items()) << when << ": " << list_->items().size() << " items, "
                                                 << whole.items().size() << " when every row is looked at";
    ASSERT_EQ(list_->texts().size(), whole.texts().size()) << when;
    for (size_t i = 0; i < whole.texts().size(); ++i) EXPECT_EQ(list_->texts()[i].element, whole.texts()[i].element) << when;
  }
  // The level numbers the last listing showed.
  std::vector<std::string> LevelsShown() const {
    std::vector<std::string> shown;
    for (const auto& t : list_->texts())
      if (t.element->name == "LevelText") shown.push_back(t.text->text);
    return shown;
  }
  bool Shows(const std::string& number) const {
    const auto shown = LevelsShown();
    return std::find(shown.begin(), shown.end(), number) != shown.end();
  }
  Vec2 GridCentre() { return menus_->scene.ScreenCentre(menus_->Shown("LevelsScroll")); }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::optional<sdl::Sprites> sprites_;
  std::optional<sdl::TextCache> texts_;
  std::optional<sdl::DrawList> list_;
  SaveRecord saved_ = WithProgress({{0, 99}});  // every level of the first pack open
  std::optional<MenuScene> menus_;
};

TEST_F(ListedMenus, TheGridScrolledByWheelDragAndKeysAndTurnedShowsWhatEveryRowWould) {
  menus_->OpenPack(1);  // at its last rows, where the next level is
  ExpectNextFrameWhole("the grid opened");
  ASSERT_TRUE(Shows("100"));
  ASSERT_FALSE(Shows("1"));  // so rows lie out of view
  // No number out of view has been rendered, not even in the rows beside the view that are looked at.
  const sdl::TextCache::Key* number = nullptr;
  for (const sdl::DrawItem& item : list_->items())
    if (const auto* key = texts_->Describe(item.texture); key && std::get<0>(*key) == "100") number = key;
  ASSERT_NE(number, nullptr);
  const auto [text, size, bold, wrap, align] = *number;
  for (int level = 1; level <= 100; ++level)
    if (!Shows(std::to_string(level)))
      if (const auto* r = texts_->Measure(std::to_string(level), size, bold, wrap, align)) {
        EXPECT_EQ(r->texture, nullptr) << level;
      }

  // Changed while out of view, it shows as it now reads once it scrolls in.
  GameObject* first = menus_->main->mainLevelsController->levelsContent->Find("Level1/LevelText");
  ASSERT_NE(first, nullptr);
  first->GetComponent<Text>()->text = "C";
  menus_->scene.input().pointerPosition = GridCentre();
  for (int notch = 0; notch < 30 && !Shows("C"); ++notch) {
    menus_->scene.input().wheel = 1;
    ExpectNextFrameWhole("wheel notch " + std::to_string(notch));
  }
  EXPECT_TRUE(Shows("C"));
  EXPECT_FALSE(Shows("100"));

  // Dragged up a little at a time, so rows come in at the bottom edge frame by frame.
  const Vec2 from = GridCentre();
  menus_->Press(from);
  for (int step = 1; step <= 12; ++step) {
    menus_->scene.input().pointerPosition = from - Vec2{0, 25.0f * step};
    menus_->scene.input().pointerMoved = true;
    ExpectNextFrameWhole("drag step " + std::to_string(step));
  }
  menus_->Release(from - Vec2{0, 300});
  ExpectNextFrameWhole("the drag let go");

  // From the last rows, the ring steps up row by row to the first, the list following it.
  menus_->scene.input().wheel = -40;
  ExpectNextFrameWhole("wheeled to the end");
  ASSERT_FALSE(Shows("C"));
  for (int step = 0; step < 40 && !Shows("C"); ++step) {
    menus_->scene.input().actions.push_back(Action::UP);
    ExpectNextFrameWhole("key step " + std::to_string(step));
  }
  ASSERT_NE(menus_->scene.focus().focused(), nullptr);
  EXPECT_EQ(menus_->scene.focus().focused()->gameObject().parent()->name, "Content");
  EXPECT_TRUE(Shows("C"));

  menus_->scene.screenSize = {720, 1280};
  ExpectNextFrameWhole("turned upright");
  ExpectNextFrameWhole("the frame after the turn");
  menus_->scene.screenSize = {390, 844};
  ExpectNextFrameWhole("a phone's shape");
}

// A screen at rest is listed from what the listing made before: its texts stay rendered however long it rests.
TEST_F(ListedMenus, TheGridAtRestLongerThanATextIsKeptUndrawnKeepsItsTexts) {
  menus_->OpenPack(1);
  auto textsListed = [&] {
    list_->List(menus_->scene);
    texts_->EndFrame();  // as the renderer does after each listing
    int n = 0;
    for (const sdl::DrawItem& item : list_->items()) n += item.texture && texts_->Describe(item.texture);
    return n;
  };
  const int atFirst = textsListed();
  ASSERT_GT(atFirst, 20);
  for (long frame = 0; frame < sdl::TextCache::KEEP_FRAMES + 60; ++frame) {
    menus_->Frames(1);
    textsListed();
  }
  EXPECT_EQ(textsListed(), atFirst);
}

TEST_F(ListedMenus, ThePacksListUprightAndWideInEveryLanguageShowsWhatEveryRowWould) {
  std::vector<std::filesystem::path> catalogues{""};  // English first
  for (const auto& entry : std::filesystem::directory_iterator(STICKFIX_LOCALE)) catalogues.push_back(entry.path());
  ASSERT_GT(catalogues.size(), 1u);
  for (const auto& file : catalogues) {
    if (!file.empty()) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      UseCatalogue(Catalogue::Read(bytes.str()));
      StartMenus();
    }
    const std::string language = file.empty() ? "English" : file.stem().string();
    menus_->OpenPacks();
    ExpectNextFrameWhole(language + ", the packs opened wide");
    for (Vec2 size : {Vec2{360, 740}, Vec2{800, 1280}, Vec2{844, 390}}) {
      menus_->scene.screenSize = size;
      const std::string at =
          language + " at " + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
      ExpectNextFrameWhole(at);
      // Dragged up 8 pixels a frame, so the cards cross the list's edges a little at a time.
      const Vec2 from = menus_->scene.ScreenCentre(menus_->Shown("PacksScroll"));
      menus_->Press(from);
      for (int step = 1; step <= 30; ++step) {
        menus_->scene.input().pointerPosition = from - Vec2{0, 8.0f * step};
        menus_->scene.input().pointerMoved = true;
        ExpectNextFrameWhole(at + ", dragged " + std::to_string(8 * step));
      }
      menus_->Release(from - Vec2{0, 240});
    }
  }
}

}  // namespace
