/*
 * Runs the title screen and hands over to the packs. Prepare has to come before ShowPanel, since
 * the fade works on the canvas group found there.
 */
#include "menus/start_controller.h"

#include "engine/scene.h"
#include "engine/tween.h"
#include "menus/click.h"
#include "menus/link_utils.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"

void StartController::Prepare() {
  panelGroup = panel->GetComponent<engine::CanvasGroup>();
  panel->SetActive(true);
}

void StartController::StartButtonClicked() {
  PlayClick();
  panel->SetActive(false);
  mainManager->mainPacksController->ShowPanel();
}

void StartController::PrivacyButtonClicked() { LinkUtils::PrivacyPolicy(scene().platforms().platform, privacyPolicyUrl); }

void StartController::ShowPanel() { scene().sequences().Start(*this, FadeIn()); }

engine::Sequence StartController::FadeIn() {
  panelGroup->blocksRaycasts = false;
  panelGroup->alpha = 0;
  panel->SetActive(true);
  // Straight from clear, not eased: the fade is linear.
  co_await engine::Tween([&](float i) {
    panelGroup->alpha = engine::Lerp(0, 1, i);
    return panelGroup->alpha > 0.8f;
  });
  // The loop ends just past 0.8, so the last of the opacity is set in one step, and only then do
  // presses get through.
  panelGroup->alpha = 1;
  panelGroup->blocksRaycasts = true;
}
