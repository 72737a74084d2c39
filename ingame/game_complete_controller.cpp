/*
 * Closes a solved puzzle: it picks one of three boxes, records the result, announces a coin if one
 * was earned, and offers the ways onward. ShowPanel does the visible setup and hands the chosen
 * box to Complete, which pauses, saves, refreshes the menus and only then grows the box. The box
 * itself carries the kind of puzzle through that pause. The buttons go through Leave, apart from
 * sharing, which keeps the panel open.
 */
#include "ingame/game_complete_controller.h"
#include "engine/catalogue.h"

#include <string>

#include "board/game_shades_controller.h"
#include "daily/calendar.h"
#include "data/save_variables.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "ingame/game_board_controller.h"
#include "menus/click.h"
#include "menus/main_levels_controller.h"
#include "menus/main_manager.h"
#include "menus/main_packs_controller.h"
#include "menus/pack_button.h"
#include "services/audio_manager.h"

void GameCompleteController::Prepare() {
  panel->SetActive(false);
  stars->gameObject().SetActive(false);
  if (packEnd.stars) packEnd.stars->gameObject().SetActive(false);
  panelImage = panel->GetComponent<engine::Image>();
}

void GameCompleteController::ShowPanel() {
  panel->SetActive(true);
  // Clear, with the box at zero scale below, so the solved board stays in view until Complete dims
  // it and grows the box.
  panelImage->color = {0, 0, 0, 0};
  const bool daily = mainManager->dailyLevel.has_value();
  // The daily check comes first, so a daily puzzle never gets the pack-end box, even while
  // currentLevel still holds 99.
  const bool packEnd = !daily && mainManager->currentLevel == LAST_LEVEL;
  engine::GameObject& box = daily ? *dailyBox : packEnd ? *completeAllBox : *completeBox;
  // Exactly one box is left active, whichever showed last time. dailyBox may be unset as long as
  // no daily puzzle is solved; the other two are required.
  completeBox->SetActive(&box == completeBox);
  completeAllBox->SetActive(&box == completeAllBox);
  if (dailyBox) dailyBox->SetActive(&box == dailyBox);
  box.localScale = {0, 0, 1};
  const std::string solved = mainManager->gameShadesController->ReadEquation();
  if (solvedText) solvedText->text = solved;
  if (solvedAllText) solvedAllText->text = solved;
  if (solvedDailyText) solvedDailyText->text = solved;
  // Wipes the outcome of an earlier share, which would otherwise greet the next solved puzzle.
  if (shareNote) shareNote->text = "";
  engine::GameObject& coinNote = daily ? *coinRewardedDailyText : packEnd ? *coinRewardedAllText : *coinRewardedText;
  scene().sequences().Start(*this, Complete(box, coinNote));
}

engine::Sequence GameCompleteController::Complete(engine::GameObject& box, engine::GameObject& coinNote) {
  co_await engine::Seconds{0.25f};
  AudioManager::instance->Play("Success");
  SaveVariables& save = *SaveVariables::instance;
  // The box is compared rather than dailyLevel, which may have changed if the player left during
  // the pause. The result decides both the coin note and the "+1" on the counter.
  const bool isCoinRewarded = &box == dailyBox ? save.SolveDailyPuzzle(save.Today())
                                               : save.CompleteLevel(mainManager->currentPack, mainManager->currentLevel);
  if (dailyStreakText) dailyStreakText->text = engine::Fill(engine::Tr("Day {n} in a row"), save.streak.InARow(save.Today()));
  // The player may have left inside the pause, to screens filled before the level was recorded.
  mainManager->mainLevelsController->Refresh();
  mainManager->mainPacksController->Refresh();
  coinNote.SetActive(isCoinRewarded);
  // The pack-end burst is used only with its own box and only if the scene has one; otherwise the
  // common burst plays.
  engine::ParticleEffect& burst = &box == completeAllBox && packEnd.stars ? *packEnd.stars : *stars;
  if (&box == completeAllBox) SayPackEnd();
  burst.gameObject().SetActive(true);
  burst.Play();
  co_await engine::PopIn(box.localScale, panelImage, {0, 0, 0, 0.5f});
  // Waits for the box to finish growing, so the counter's change is not lost in the same movement.
  if (isCoinRewarded) mainManager->gameBoardController->ShowAddCoin(1);
}

void GameCompleteController::SayPackEnd() {
  const int pack = mainManager->currentPack;
  // A pack without an entry in looks keeps the badge, symbol and burst colours it had, while the
  // heading and the suggestion below are still filled.
  if (pack >= 0 && pack < static_cast<int>(packEnd.looks.size())) {
    packEnd.badge->color = packEnd.looks[pack].colour;
    packEnd.symbol->sprite = packEnd.looks[pack].icon;
    packEnd.stars->color = packEnd.looks[pack].colour;
  }
  packEnd.heading->text = engine::Fill(engine::Tr("Pack {n} complete!"), pack + 1);
  // The next pack that still has levels to solve, after this one and then from the first.
  for (int step = 1; step < MainPacksController::PACKS_COUNT; ++step) {
    const int other = (pack + step) % MainPacksController::PACKS_COUNT;
    if (MainPacksController::PackProgress(other) < MainLevelsController::LEVELS_PER_PACK) {
      packEnd.next->text = engine::Fill(engine::Tr("Next: Pack {n}"), other + 1);
      return;
    }
  }
  packEnd.next->text = engine::Tr("Every pack solved: you have finished the whole game!");
}

// Both bursts are put away, since either may have played, and each is switched separately from the
// panel.
void GameCompleteController::Leave() {
  PlayClick();
  panel->SetActive(false);
  stars->gameObject().SetActive(false);
  if (packEnd.stars) packEnd.stars->gameObject().SetActive(false);
}

void GameCompleteController::MenuButtonClicked() {
  Leave();
  // The board's own back button does the rest, so a daily puzzle leads to the packs and any other
  // level to its grid.
  mainManager->gameBoardController->BackButtonClicked();
}

void GameCompleteController::NextLevelButtonClicked() {
  Leave();
  mainManager->OpenLevel(mainManager->currentLevel + 1);
}

std::string GameCompleteController::ShareLine() const {
  const SaveVariables& save = *SaveVariables::instance;
  // The count belongs to the daily level itself; with none set it is 0, and the line reads "0
  // moves".
  const int moves = mainManager->dailyLevel ? mainManager->dailyLevel->move : 0;
  return "stickfix daily " + daily::DateText(daily::DateOfDay(save.Today())) + " \u00b7 solved in " +
         std::to_string(moves) + (moves == 1 ? " move" : " moves") + " \u00b7 day " +
         std::to_string(save.streak.InARow(save.Today())) + " in a row";
}

void GameCompleteController::ShareButtonClicked() {
  PlayClick();
  const bool shared = scene().platforms().platform.Share(ShareLine());
  if (shareNote) shareNote->text = shared ? engine::Tr("Shared") : engine::Tr("Nothing here can share it");
}

void GameCompleteController::RestartButtonClicked() {
  Leave();
  mainManager->OpenLevel(mainManager->currentLevel);
}
