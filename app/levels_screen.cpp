#include "app/screens.h"

#include "app/arrange_kit.h"
#include "app/ui_kit.h"
#include "menus/level_button.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"

namespace app {
using namespace engine;
using namespace kit;

namespace {

// The controller sets its pivot too: on the left edge when the rows have an even count.
GameObject& LevelButtonTemplate(Scene& scene) {
  GameObject& root = ListButtonTemplate(scene, "Menus/Level Button", CARD);
  LevelButton& level = root.AddComponent<LevelButton>();
  BindClickPerCopy(root, &LevelButton::ButtonClicked, &LevelButton::LockedPressed);
  level.levelText = &Label(root, "LevelText", "1", TEXT_LARGE, INK, {0, 0.1f}, {1, 1});
  level.levelText->bold = true;
  // A badge over the top right corner, clear of the number.
  GameObject& lock = Icon(root, "Lock", "circle", {0.68f, 0.68f}, {1.06f, 1.06f}, INK).gameObject();
  Icon(lock, "Icon", "icon_lock", {0.2f, 0.2f}, {0.8f, 0.8f});
  level.lockImage = &lock;
  return root;
}

}  // namespace

void BuildLevelsScreen(Scene& scene, MainManager& main) {
  MainLevelsController& levels = *main.mainLevelsController;
  // No picture of its own: it lies beside the packs screen's sidebar, over that screen's backdrop.
  GameObject& panel = Element(scene.canvas(), "LevelsPanel", {0, 0}, {1, 1});
  levels.panel = &panel;
  levels.stickShades = main.mainPacksController->sidebar->Find("StickShades");

  GameObject& topbar = Element(panel, "LevelsTopBar", {SIDEBAR_WIDTH, TOPBAR_BOTTOM}, {1, 1});
  topbar.AddComponent<CanvasGroup>();
  AddImage(topbar, NIGHT);
  RestsAt(topbar);
  levels.topbar = &topbar;
  // Upright, where the packs screen's back button stands.
  GameObject& back = IconButton(topbar, "LevelsBackButton", "icon_back", {0.015f, 0.1f}, {0.095f, 0.9f}, BUTTON_BLUE,
                                [&levels] { levels.BackButtonClicked(); }).gameObject();
  Arrange(back, Placement({0, 1}, {0, 1}, SIDEBAR_BUTTON, {SIDEBAR_BESIDE, -SIDEBAR_TOP}));
  KeepInSafeArea(back);
  Reach(back);
  levels.packText = &Label(topbar, "PackText", "PACK - 01", TEXT_HEADING, WHITE, {0.25f, 0}, {0.75f, 1});
  levels.packText->bold = true;
  Arrange(levels.packText->gameObject(), Placement({0.2f, 0}, {0.72f, 1}));
  InsetBySafeArea(levels.packText->gameObject());
  levels.progressText = &Label(topbar, "ProgressText", "0%", TEXT_HEADING, GOLD, {0.7f, 0}, {0.97f, 1},
                               Text::Align::RIGHT);
  levels.progressText->bold = true;
  InsetBySafeArea(levels.progressText->gameObject());

  GameObject& grid = Element(panel, "LevelsGrid", {SIDEBAR_WIDTH, 0}, {1, TOPBAR_BOTTOM});
  grid.AddComponent<CanvasGroup>();
  RestsAt(grid);
  levels.levels = &grid;
  ScrollList list = MakeScrollList(grid, "LevelsScroll", {0, 0}, {1, 1});
  InsetBySafeArea(list.view.gameObject());
  // A shade behind the buttons quiets the falling sticks where the locked ones let them through.
  // On the grid rather than its scrolling view, so that it runs under a home bar the view keeps clear of.
  AddImage(grid, SHADE);
  levels.levelsContent = &list.content;
  levels.levelButtonTemplate = &LevelButtonTemplate(scene);
  levels.nextLevelTint = BUTTON;
  levels.lockNote = &MakeNote(panel, "LevelsLockNote", {0.22f, 0.04f}, {0.9f, 0.13f});
  GameObject& note = InsetBySafeArea(levels.lockNote->gameObject());
  levels.placeLockNote = [&note](const GameObject& button) { PlaceNoteBy(note, button); };
}

}  // namespace app
