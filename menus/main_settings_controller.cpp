/*
 * Shows the settings panel and passes its presses to the save or the platform. The check marks are
 * drawn from the saved switches, so each change is followed by SetPanel.
 */
#include "menus/main_settings_controller.h"

#include "data/save_variables.h"
#include "engine/scene.h"
#include "menus/click.h"
#include "menus/link_utils.h"

void MainSettingsController::Prepare() { panel->SetActive(false); }

void MainSettingsController::ShowPanel() {
  panel->SetActive(true);
  SetPanel();
}

void MainSettingsController::SetPanel() {
  musicCheck->SetActive(SaveVariables::instance->musicOn);
  soundCheck->SetActive(SaveVariables::instance->soundOn);
}

void MainSettingsController::MusicButtonClicked() {
  PlayClick();
  SaveVariables::instance->SetMusic();
  // Without this the mark would keep showing the old state until the panel is next opened.
  SetPanel();
}

void MainSettingsController::SoundButtonClicked() {
  // Before the flip: the click is heard when sound goes off, not when it comes on.
  PlayClick();
  SaveVariables::instance->SetSound();
  SetPanel();
}

void MainSettingsController::RateButtonClicked() {
  PlayClick();
  LinkUtils::RateApp(scene().platforms().platform, storePackageId, rateWebUrl);
}

void MainSettingsController::BackButtonClicked() {
  PlayClick();
  panel->SetActive(false);
}
