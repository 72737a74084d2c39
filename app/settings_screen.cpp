/*
 * Builds the settings card over a dimmed full-screen layer and gives the controller what it
 * changes later: the panel and the two switch faces. Presses go the other way, through callbacks
 * that hold the controller by reference, so it must exist before this runs and outlive the
 * buttons. Sizes inside the card are fractions of it, so its contents follow when the card is
 * rearranged.
 */
#include "app/screens.h"
#include "engine/catalogue.h"

#include "app/arrange_kit.h"
#include "app/ui_kit.h"
#include "menus/main_manager.h"
#include "menus/main_settings_controller.h"

namespace app {
using namespace engine;
using namespace kit;

void BuildSettingsPanel(Scene& scene, MainManager& main) {
  MainSettingsController& settings = *main.mainSettingsController;
  GameObject& panel = Screen(scene.canvas(), "SettingsPanel", DIM);
  settings.panel = &panel;
  GameObject& box = KeepShape(Element(panel, "Box", {0.3f, 0.14f}, {0.7f, 0.88f}));
  // Upright the card fills the width, and its rows grow to a thumb's height with it.
  Arrange(box, Placement({0.5f, 0.5f}, {0.5f, 0.5f}, {1240, 1500}));
  KeepInSafeArea(box);
  AddImage(box, CARD, "panel", 32);
  Icon(box, "Gear", "icon_gear", {0.08f, 0.85f}, {0.2f, 0.95f}, BUTTON_BLUE);
  Label(box, "Heading", engine::Tr("Settings"), TEXT_HEADING, INK, {0.2f, 0.84f}, {0.8f, 0.96f}).bold = true;
  // The Switch itself is a temporary, but its check refers to the "On" face in the scene, so the
  // stored address stays good. Upright, a row's 0.15 of the 1500-unit card is 225 units.
  settings.musicCheck = &MakeSwitch(box, "MusicButton", engine::Tr("Music"), "icon_music", {0.08f, 0.63f}, {0.92f, 0.78f},
                                    [&settings] { settings.MusicButtonClicked(); }).check;
  settings.soundCheck = &MakeSwitch(box, "SoundButton", engine::Tr("Sound"), "icon_sound", {0.08f, 0.45f}, {0.92f, 0.6f},
                                    [&settings] { settings.SoundButtonClicked(); }).check;
  // The empty caption keeps MakeButton from adding its centred label; the row gets a star and a
  // left-aligned one below.
  GameObject& rate = MakeButton(box, "RateButton", "", {0.08f, 0.25f}, {0.92f, 0.4f}, BUTTON,
                                [&settings] { settings.RateButtonClicked(); }).gameObject();
  // Only the check was kept from each switch, so the rows are looked up by the names given above.
  for (const char* row : {"MusicButton", "SoundButton"}) Reach(*box.Find(row));
  Reach(rate);
  Icon(rate, "Icon", "star", {0.06f, 0.2f}, {0.2f, 0.86f}, INK);  // ink, as the kit gives the pale yellow
  Label(rate, "Caption", engine::Tr("Rate the game"), TEXT_BUTTON, INK, {0.22f, 0.08f}, {0.95f, 1}, Text::Align::LEFT).bold = true;
  Reach(MakeButton(box, "SettingsBackButton", engine::Tr("Back"), {0.25f, 0.06f}, {0.75f, 0.2f}, BUTTON_BLUE,
                   [&settings] { settings.BackButtonClicked(); }).gameObject());
}

}  // namespace app
