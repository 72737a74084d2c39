#include "app/screens.h"
#include "app/ui_kit.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/main_reward_controller.h"
#include "menus/main_settings_controller.h"
#include "menus/start_controller.h"

namespace app {
using namespace engine;
using namespace kit;

namespace {
constexpr Color MENU_BACKDROP{0.125f, 0.1875f, 0.5f, 1};

// A plain screen with a heading and a back button, until its own content is built.
GameObject& HeadedScreen(GameObject& canvas, const std::string& name, const std::string& heading,
                         std::function<void()> back) {
  GameObject& screen = Screen(canvas, name, MENU_BACKDROP);
  Label(screen, "Heading", heading, 96, WHITE, {0.2f, 0.8f}, {0.8f, 0.95f}).bold = true;
  MakeButton(screen, "BackButton", "Back", {0.02f, 0.85f}, {0.14f, 0.95f}, BUTTON_BLUE, std::move(back));
  return screen;
}
}  // namespace

void BuildTitle(Scene& scene, MainManager& main) {
  StartController& start = *main.startController;
  GameObject& panel = Screen(scene.canvas(), "TitlePanel", {0, 0, 0, 0});
  panel.GetComponent<Image>()->raycastTarget = false;
  Label(panel, "GameTitle", "stickfix", 200, WHITE, {0.1f, 0.55f}, {0.9f, 0.85f}).bold = true;
  Label(panel, "Tagline", "Move a matchstick. Fix the sum.", 56, {1, 1, 1, 0.8f}, {0.1f, 0.45f}, {0.9f, 0.55f});
  MakeButton(panel, "StartButton", "Play", {0.38f, 0.2f}, {0.62f, 0.35f}, BUTTON, [&start] { start.StartButtonClicked(); });
  start.panel = &panel;
}

void BuildMenus(Scene& scene, MainManager& main) {
  GameObject& canvas = scene.canvas();
  MainPacksController& packs = *main.mainPacksController;
  packs.panel = &HeadedScreen(canvas, "PacksPanel", "Packs", [&packs] { packs.BackButtonClicked(); });
  MainLevelsController& levels = *main.mainLevelsController;
  levels.panel = &HeadedScreen(canvas, "LevelsPanel", "Levels", [&levels] { levels.BackButtonClicked(); });
  MainSettingsController& settings = *main.mainSettingsController;
  settings.panel = &HeadedScreen(canvas, "SettingsPanel", "Settings", [&settings] { settings.BackButtonClicked(); });
  MainRewardController& reward = *main.mainRewardController;
  reward.optionsPanel = &HeadedScreen(canvas, "RewardOptionsPanel", "Daily reward", [&reward] { reward.BackButtonClicked(); });
  reward.rewardedPanel = &HeadedScreen(canvas, "RewardResultPanel", "Daily reward", [&reward] { reward.BackButtonClicked(); });
}

}  // namespace app
