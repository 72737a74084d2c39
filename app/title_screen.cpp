/*
 * Lays out the title screen inside the safe area, giving each piece one place for a wide window
 * and a second for an upright one. The controller receives the panel and the button presses. Other
 * scene-building code finds the "Safe" element and "StartButton" by name under that panel, so
 * those names are part of the contract.
 */
#include "app/arrange_kit.h"
#include "engine/catalogue.h"
#include "app/screens.h"
#include "app/ui_kit.h"
#include "menus/main_manager.h"
#include "menus/start_controller.h"

namespace app {
using namespace engine;
using namespace kit;

void BuildTitle(Scene& scene, MainManager& main) {
  StartController& start = *main.startController;
  // A plain Element, not a Screen, so the title carries no backdrop image of its own.
  GameObject& panel = Element(scene.canvas(), "TitlePanel", {0, 0}, {1, 1});
  panel.AddComponent<CanvasGroup>();
  GameObject& safe = InsetBySafeArea(Element(panel, "Safe", {0, 0}, {1, 1}));
  Arrange(Icon(safe, "Logo", "logo", {0.3f, 0.64f}, {0.7f, 0.94f}).gameObject(), Placement({0.1f, 0.68f}, {0.9f, 0.9f}));
  // The game's name skips Tr, so it reads the same in every language.
  Text& name = Label(safe, "GameTitle", "stickfix", TEXT_TITLE, WHITE, {0.1f, 0.44f}, {0.9f, 0.65f});
  name.bold = true;
  Arrange(name.gameObject(), Placement({0.05f, 0.5f}, {0.95f, 0.64f}));
  Text& tagline = Label(safe, "Tagline", engine::Tr("Move a matchstick. Fix the sum."), TEXT_BODY, MUTED, {0.1f, 0.36f},
                        {0.9f, 0.45f});
  Arrange(tagline.gameObject(), Placement({0.08f, 0.42f}, {0.92f, 0.5f}));
  ArrangeText(tagline, TEXT_LARGE);
  Button& play = MakeButton(safe, "StartButton", engine::Tr("Play"), {0.39f, 0.14f}, {0.61f, 0.28f}, BUTTON,
                            [&start] { start.StartButtonClicked(); });
  play.startsFocused = true;
  KeepShape(play.gameObject());
  Arrange(play.gameObject(), Placement({0.5f, 0.24f}, {0.5f, 0.5f}, {760, 240}));
  // "Caption" exists because MakeButton was given a text; with an empty one this lookup would find
  // nothing to dereference.
  ArrangeText(*play.gameObject().Find("Caption")->GetComponent<Text>(), TEXT_HEADING);
  GameObject& privacy = MakeButton(safe, "PrivacyButton", "", {0.83f, 0.03f}, {0.98f, 0.12f}, BUTTON_BLUE,
                                   [&start] { start.PrivacyButtonClicked(); }).gameObject();
  KeepShape(privacy);
  Arrange(privacy, Placement({1, 0}, {1, 0}, {440, 190}, {-50, 50}));
  Reach(privacy);
  // The icon ends at 0.3 of the width, just where the caption starts.
  Icon(privacy, "Icon", "icon_privacy", {0.06f, 0.22f}, {0.3f, 0.86f});
  ArrangeText(Label(privacy, "Caption", engine::Tr("Privacy"), TEXT_SMALL, WHITE, {0.3f, 0.08f}, {0.94f, 1}), TEXT_BODY).bold = true;
  start.panel = &panel;
}

}  // namespace app
