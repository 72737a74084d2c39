/*
 * Builds the title panel with its logo, texts, play button and privacy button, and hands it to the
 * start controller. It has no backdrop image, so what lies behind stays visible.
 */
#include "app/screens.h"
#include "app/ui_kit.h"
#include "menus/main_manager.h"
#include "menus/start_controller.h"

namespace app {
using namespace engine;
using namespace kit;

void BuildTitle(Scene& scene, MainManager& main) {
  StartController& start = *main.startController;
  GameObject& panel = Element(scene.canvas(), "TitlePanel", {0, 0}, {1, 1});
  panel.AddComponent<CanvasGroup>();
  Icon(panel, "Logo", "logo", {0.3f, 0.64f}, {0.7f, 0.94f});
  Label(panel, "GameTitle", "stickfix", TEXT_TITLE, WHITE, {0.1f, 0.44f}, {0.9f, 0.65f}).bold = true;
  Label(panel, "Tagline", "Move a matchstick. Fix the sum.", TEXT_BODY, MUTED, {0.1f, 0.36f}, {0.9f, 0.45f});
  // BuildScene finds this button by the name "StartButton" under the panel, so renaming it means
  // changing both places.
  Button& play = MakeButton(panel, "StartButton", "Play", {0.39f, 0.14f}, {0.61f, 0.28f}, BUTTON,
                            [&start] { start.StartButtonClicked(); });
  play.startsFocused = true;
  KeepShape(play.gameObject());
  // Without a caption MakeButton adds no label, so the icon and a smaller text can share the
  // button.
  GameObject& privacy = MakeButton(panel, "PrivacyButton", "", {0.83f, 0.03f}, {0.98f, 0.12f}, BUTTON_BLUE,
                                   [&start] { start.PrivacyButtonClicked(); }).gameObject();
  KeepShape(privacy);
  Icon(privacy, "Icon", "icon_privacy", {0.06f, 0.22f}, {0.3f, 0.86f});
  Label(privacy, "Caption", "Privacy", TEXT_SMALL, WHITE, {0.3f, 0.08f}, {0.94f, 1}).bold = true;
  start.panel = &panel;
}

}  // namespace app
