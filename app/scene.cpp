/*
 * Assembles the whole game in an empty scene: service objects under Managers, the board in the
 * world and the screens on the canvas, joined by raw pointers. MainManager is the hub that nearly
 * all of them share; BuildScene reaches it through the PreloadManager that AddServices returns.
 * The order of the steps matters, because each one dereferences pointers that earlier steps filled
 * in: controllers before the board and screens, the board before the screens, and the title before
 * the optional level opener.
 */
#include "app/scene.h"

#include "app/arrange_kit.h"
#include "app/board_scene.h"
#include "app/screens.h"
#include "app/level_opener.h"
#include "app/menu_backdrop.h"
#include "app/ui_kit.h"
#include "board/game_shades_controller.h"
#include "board/scalable_camera.h"
#include "data/save_variables.h"
#include "data/xml_controller.h"
#include "engine/ads.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"
#include "ingame/game_complete_controller.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/main_reward_controller.h"
#include "menus/main_settings_controller.h"
#include "menus/preload_manager.h"
#include "menus/start_controller.h"
#include "services/ad_service.h"
#include "services/audio_manager.h"
#include "services/game_settings.h"
#include "services/saving_notice.h"

namespace app {
using namespace engine;

namespace {

// Gives each service a named child object of its own. Callers keep the returned reference as a raw
// pointer, while the object stays in the scene; the order of the calls is the order of the
// children.
template <class T>
T& Service(GameObject& managers, const char* name) {
  return managers.AddChild(name).AddComponent<T>();
}

}  // namespace

std::vector<Sound> SoundList() {
  return {
      {"Click", "click", 0.5f, 1, false},
      {"Success", "success", 0.5f, 1, false},
      {"Coins", "coins", 0.5f, 1, false},
      {"Wrong", "wrong", 0.5f, 1, false},
      {"Theme", "theme", 0.5f, 1, true},
  };
}

namespace {

// The services under Managers, in the order they update: the ads network before the hub, so that while a video
// covers the screen the back key is the video's.
PreloadManager& AddServices(GameObject& managers, const GameSettings& settings) {
  // Made first because it collects the pointers to the others; BuildScene later finds both the hub
  // and the ads network by way of it.
  PreloadManager& preload = Service<PreloadManager>(managers, "Preload");
  preload.saveVariables = &Service<SaveVariables>(managers, "SaveVariables");
  preload.audioManager = &Service<AudioManager>(managers, "AudioManager");
  preload.audioManager->sounds = SoundList();
  AdsNetwork& ads = Service<AdsNetwork>(managers, "AdsNetwork");
  ads.enabled = settings.adsEnabled;
  ads.alwaysFail = settings.adsAlwaysFail;
  preload.adService = &Service<AdService>(managers, "AdService");
  preload.adService->advertisement = &ads;
  preload.adService->gameId = settings.adsGameId;
  MainManager& main = Service<MainManager>(managers, "MainManager");
  preload.mainManager = &main;
  // The hub is created after the ad service, so this link can only be made now.
  preload.adService->mainManager = &main;
  return preload;
}

// The hub's controllers, each told of the hub and of the settings it needs.
void AddControllers(Scene& scene, GameObject& managers, MainManager& main, const GameSettings& settings) {
  main.startController = &Service<StartController>(managers, "Start");
  main.mainPacksController = &Service<MainPacksController>(managers, "Packs");
  main.mainSettingsController = &Service<MainSettingsController>(managers, "Settings");
  main.mainRewardController = &Service<MainRewardController>(managers, "Reward");
  main.mainLevelsController = &Service<MainLevelsController>(managers, "Levels");
  main.gameBoardController = &Service<GameBoardController>(managers, "GameBoard");
  main.gameHintsController = &Service<GameHintController>(managers, "Hint");
  main.gameCompleteController = &Service<GameCompleteController>(managers, "Complete");
  // The loader is the one controller here that gets no pointer back to the hub; the others are
  // linked to it below.
  main.xmlController = &Service<XmlController>(managers, "LevelsLoader");
  main.startController->mainManager = &main;
  main.mainPacksController->mainManager = &main;
  main.mainSettingsController->mainManager = &main;
  main.mainRewardController->mainManager = &main;
  main.mainLevelsController->mainManager = &main;
  main.startController->privacyPolicyUrl = settings.privacyPolicyUrl;
  main.mainSettingsController->storePackageId = settings.storePackageId;
  main.mainSettingsController->rateWebUrl = settings.rateWebUrl;
  main.gameBoardController->mainManager = &main;
  // The board controller gets the same camera that AddBoard later hands to the board and to its
  // ScalableCamera.
  main.gameBoardController->mainCamera = &scene.camera();
  main.gameHintsController->mainManager = &main;
  main.gameCompleteController->mainManager = &main;
}

// Must run after AddControllers has filled the hub and before BuildScreens, which reads the board
// back from main.gameShadesController. The board hangs in the world beside Managers, not under it,
// and its ScalableCamera sits on the camera's own object.
GameShadesController& AddBoard(Scene& scene, MainManager& main) {
  // Templates are registered before the board component exists, so they are there whenever it
  // first asks for one.
  RegisterBoardTemplates(scene);
  GameShadesController& board = scene.world().AddChild("Board").AddComponent<GameShadesController>();
  main.gameShadesController = &board;
  board.mainManager = &main;
  board.gameCamera = &scene.camera();
  board.scalableCamera = &scene.camera().gameObject().AddComponent<ScalableCamera>();
  board.scalableCamera->gameCamera = &scene.camera();
  return board;
}

// The screens in drawing order, with what lies over them: the saving note, the ads card and the focus ring.
void BuildScreens(Scene& scene, GameObject& managers, MainManager& main, AdsNetwork& ads) {
  GameShadesController& board = *main.gameShadesController;
  BuildTitle(scene, main);
  BuildPacksScreen(scene, main);
  BuildLevelsScreen(scene, main);
  BuildSettingsPanel(scene, main);
  BuildRewardPanels(scene, main);
  BuildGameBoard(scene, main);
  // The cursor needs the board's panel, which is dereferenced here, so BuildGameBoard has to come
  // first.
  AddStickCursor(scene, board, *main.gameBoardController->panel);
  AddLoupe(scene, board);
  BuildHintPanel(scene, *main.gameHintsController);
  BuildCompletePanel(scene, *main.gameCompleteController);
  AddMenuBackdrop(scene, *main.gameBoardController->panel);
  // Found by the names BuildTitle gives its objects and dereferenced without a check: renaming
  // "Safe" or "StartButton" there must be matched here.
  Pulse(*main.startController->panel->Find("Safe/StartButton"));
  Pulse(*main.mainPacksController->rewardButton);
  // Added once the panels are built, so that its note, a later child of the canvas, is drawn over
  // them.
  SavingNotice& saving = Service<SavingNotice>(managers, "SavingNotice");
  // Low and slim, one line wide beside the title's Privacy (upright, above it), over no button.
  saving.note = &kit::MakeNote(scene.canvas(), "SavingNote", {0.02f, 0.01f}, {0.81f, 0.075f});
  // Replaces the body size MakeNote gave the text, since the wide layout leaves a strip only 0.065
  // of the height. It ends at 0.81 across, short of the Privacy button, which is laid out from
  // 0.83.
  saving.note->text->fontSize = kit::TEXT_SMALL;
  kit::KeepInSafeArea(kit::Arrange(saving.note->gameObject(), kit::Placement({0.04f, 0.1f}, {0.96f, 0.165f})));
  kit::ArrangeText(*saving.note->text, kit::TEXT_BODY);
  saving.note->holdSeconds = 5;
  BuildAdCard(scene, ads);
  // Comes after the ads card, so the ring is drawn over that card as well.
  kit::FocusRing(scene);
}

}  // namespace

void BuildScene(Scene& scene, const std::optional<LevelChoice>& openLevel) {
  scene.camera().backgroundColor = GameBoardController::MENU_COLOUR;
  GameObject& managers = scene.world().AddChild("Managers");
  const GameSettings settings = ReadGameSettings(scene.platforms().resources);
  PreloadManager& preload = AddServices(managers, settings);
  // Valid because AddServices has already set the pointer; the ads network below is reached in the
  // same way.
  MainManager& main = *preload.mainManager;
  AddControllers(scene, managers, main, settings);
  AddBoard(scene, main);
  BuildScreens(scene, managers, main, *preload.adService->advertisement);

  // Without a choice no opener is created at all. With one, it is added last, when every
  // controller and screen it could reach through the hub is in place.
  if (openLevel) {
    LevelOpener& opener = Service<LevelOpener>(managers, "LevelOpener");
    opener.mainManager = &main;
    opener.choice = *openLevel;
    // Relies on BuildTitle having set the title panel and named its inner element "Safe". The
    // notice is a child of it, so it shows and hides with the title.
    GameObject& title = *main.startController->panel->Find("Safe");
    opener.notice = &kit::Label(title, "Notice", "", kit::TEXT_BODY, kit::WARNING, {0.1f, 0.05f}, {0.9f, 0.15f});
    kit::Arrange(opener.notice->gameObject(), kit::Placement({0.05f, 0.3f}, {0.95f, 0.36f}));  // clear of Privacy
  }
}

}  // namespace app
