/*
 * Sells help for the level in play and pays out the reward for a watched video. ShowPanel reads
 * the balance and the two bought flags to decide whether to offer options or go straight to the
 * answer. The flags last until ResetHint, so reopening the panel never charges twice for the same
 * help. Each purchase lowers the saved balance before the board announces it, because the board's
 * counter is filled from that balance.
 */
#include "ingame/game_hint_controller.h"
#include "engine/catalogue.h"

#include "board/game_shades_controller.h"
#include "data/save_variables.h"
#include "engine/note.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "ingame/game_board_controller.h"
#include "menus/click.h"
#include "menus/main_manager.h"
#include "services/ad_service.h"
#include "services/audio_manager.h"

namespace {
constexpr engine::Color CLEAR{0, 0, 0, 0};
constexpr engine::Color DIMMED{0, 0, 0, 0.5f};
}  // namespace

void GameHintController::Prepare() {
  panel->SetActive(false);
  panelImage = panel->GetComponent<engine::Image>();
}

void GameHintController::ResetHint() { isHintShown = isClueShown = false; }

const std::string& GameHintController::Answer() const {
  // Answer returns a reference, so the empty case needs a string that outlives the call.
  static const std::string none;
  const Level* level = mainManager->LevelInPlay();
  return level ? level->answer : none;
}

void GameHintController::ShowAnswer() {
  optionsBox->SetActive(false);
  answerBox->SetActive(true);
  answerText->text = Answer();
}

void GameHintController::ShowPanel() {
  panel->SetActive(true);
  hintBox->SetActive(true);
  rewardBox->SetActive(false);
  if (isHintShown) {
    ShowAnswer();
  } else {
    optionsBox->SetActive(true);
    // A clue already bought stays pressable at any balance; a new one needs 2 coins and a stick
    // still to move.
    clueButton->interactable =
        isClueShown || (SaveVariables::instance->coins >= CLUE_PRICE && mainManager->gameShadesController->StickStillToMove());
    cluePrice->SetActive(!isClueShown);
    clueOnBoard->SetActive(isClueShown);
    showButton->interactable = SaveVariables::instance->coins >= HINT_PRICE;
    watchButton->interactable = AdService::instance->AdAvailabilityCheck();
    answerBox->SetActive(false);
  }
  // Back to clear and zero scale at every opening, so the pop-in starts from nothing after an
  // earlier showing left it dimmed and full size.
  panelImage->color = CLEAR;
  hintBox->localScale = {0, 0, 1};
  scene().sequences().Start(*this, engine::PopIn(hintBox->localScale, panelImage, DIMMED));
}

void GameHintController::CloseButtonClicked() {
  PlayClick();
  panel->SetActive(false);
}

void GameHintController::ShowButtonClicked() {
  // Checked again at the press, as the button's state dates from when the panel opened. With 4
  // coins nothing happens, not even the click.
  if (SaveVariables::instance->coins < HINT_PRICE) return;
  PlayClick();
  ShowAnswer();
  // Reduced before the announcement: from 8 coins the counter then refreshes to 3.
  SaveVariables::instance->ReduceCoins(HINT_PRICE);
  mainManager->gameBoardController->ShowReduceCoin(HINT_PRICE);
  isHintShown = true;
}

void GameHintController::ShowButtonRefused() { coinsNote->Show(engine::TrN("You need {n} coin", "You need {n} coins", HINT_PRICE)); }

void GameHintController::ClueButtonClicked() {
  GameShadesController& board = *mainManager->gameShadesController;
  // Remembered before the flag changes; a clue bought earlier only closes the panel, with no
  // charge and no second lighting.
  const bool bought = isClueShown;
  if (!bought && (SaveVariables::instance->coins < CLUE_PRICE || !board.StickStillToMove())) return;
  PlayClick();
  if (!bought) {
    SaveVariables::instance->ReduceCoins(CLUE_PRICE);
    mainManager->gameBoardController->ShowReduceCoin(CLUE_PRICE);
    isClueShown = true;
    board.LightClue();
  }
  panel->SetActive(false);
}

void GameHintController::ClueButtonRefused() {
  // The button is also disabled when no stick is left to move; with enough coins that refusal
  // stays silent, since the note speaks only of price.
  if (SaveVariables::instance->coins < CLUE_PRICE) coinsNote->Show(engine::TrN("You need {n} coin", "You need {n} coins", CLUE_PRICE));
}

void GameHintController::WatchButtonClicked() {
  // No coins are given here; they come only through ShowRewardBox.
  PlayClick();
  AdService::instance->ShowRewardedAd("hint");
}

void GameHintController::ShowRewardBox() {
  hintBox->SetActive(false);
  rewardBox->SetActive(true);
  rewardBox->localScale = {0, 0, 1};
  scene().sequences().Start(*this, PopInRewardBox());
}

engine::Sequence GameHintController::PopInRewardBox() {
  AudioManager::instance->Play("Coins");
  // Paid before the wait, so the reward does not depend on the animation finishing; the "+10"
  // follows once the box has grown.
  SaveVariables::instance->AddCoins(AD_REWARD);
  co_await engine::PopIn(rewardBox->localScale, nullptr, {});
  mainManager->gameBoardController->ShowAddCoin(AD_REWARD);
}
