/*
 * Spaces out video ads by time and by number of calls, and pays the player for a rewarded ad
 * watched to its end. Prepare registers the listener and starts the wait and the count; results
 * come back through OnAdsDidFinish, which rewards through the hint panel or straight into the
 * saved coins.
 */
#include "services/ad_service.h"

#include <chrono>

#include "data/save_variables.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_manager.h"

AdService* AdService::instance = nullptr;

engine::LocalTime AdService::Now() const { return scene().platforms().clock.Now(); }

void AdService::Prepare() {
  instance = this;
  advertisement->AddListener(*this);
  if (!advertisement->isInitialized()) InitializeAds();
  lastAds = Now();
  count = 0;
}

void AdService::InitializeAds() { advertisement->Initialize(gameId, testMode); }

void AdService::ShowVideoAd() {
  const double m = std::chrono::duration<double, std::ratio<60>>(Now() - lastAds).count();
  // Past 3 minutes, three calls are counted and the fourth is due; within 3 minutes it takes ten
  // counted calls, and the eleventh is due.
  const bool due = (m > 3 && count > 2) || (m < 3 && count >= 10);
  if (!due) {
    ++count;
    return;
  }
  // Time and count stay as they are here, so the next call is due again and retries.
  if (!advertisement->IsReady()) {
    InitializeAds();
    return;
  }
  advertisement->Show();
  lastAds = Now();
  count = 0;
}

bool AdService::AdAvailabilityCheck() const { return advertisement->IsReady(rewardedPlacementId); }

void AdService::ShowRewardedAd(const std::string& /*zone*/) {
  if (AdAvailabilityCheck()) advertisement->Show(rewardedPlacementId);
}

void AdService::OnAdsDidFinish(const std::string& placementId, engine::AdResult result) {
  engine::Log("Placement ID: " + placementId);
  if (placementId != rewardedPlacementId) return;
  switch (result) {
    case engine::AdResult::Failed: engine::Log("I swear this has never happened to me before"); return;
    case engine::AdResult::Skipped: engine::Log("Ad skipped. Son, I am dissapointed in you"); return;
    case engine::AdResult::Finished: break;
    default: return;
  }
  GameHintController& hint = *mainManager->gameHintsController;
  // An open hint panel presents the reward itself. Otherwise the coins are saved directly, and the
  // board shows the gain only if it is visible.
  if (hint.panel->activeInHierarchy()) {
    hint.ShowRewardBox();
    lastAds = Now();
  } else {
    SaveVariables::instance->AddCoins(GameHintController::AD_REWARD);
    GameBoardController& board = *mainManager->gameBoardController;
    if (board.panel->activeInHierarchy()) board.ShowAddCoin(GameHintController::AD_REWARD);
  }
  engine::Log("Ad Finished. Rewarding player...");
}
