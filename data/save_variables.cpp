/*
 * Holds the player's values in memory and writes them through to the platform's key-value store.
 * Prepare comes first: it sets the instance, lays down defaults and lets the stored texts replace
 * what they can. Changes to the record then end in Save, which rewrites it whole, while the streak
 * is written separately under its own key.
 */
#include "data/save_variables.h"

#include <algorithm>
#include <limits>

#include "data/streak_record.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "services/audio_manager.h"

SaveVariables* SaveVariables::instance = nullptr;

namespace {

constexpr std::int32_t NEW_PLAYER_COINS = 20;

// A hand-edited balance can sit at the edge of the range; it stops there instead of wrapping round.
std::int32_t Plus(std::int32_t coins, std::int64_t change) {
  // The sum is made in 64 bits, so 2147483647 plus 1 is clamped back to 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins + change, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void SaveVariables::ResetData() { scene().platforms().store.DeleteAll(); }

void SaveVariables::Prepare() {
  instance = this;
  engine::KeyValueStore& store = scene().platforms().store;
  if (!store.HasKey(SAVE_NAME)) store.SetString(SAVE_NAME, "");
  record() = SaveRecord{};
  // Defaults go in before Load, because ReadRecord leaves a member it cannot read as it was.
  coins = NEW_PLAYER_COINS;
  lastReward = Recordable(scene().platforms().clock.Now()) - std::chrono::days{1};
  Load();
  // Emptied here because ReadStreak leaves the streak untouched when it refuses a whole text.
  streak = {};
  LoadStreak();
}

bool SaveVariables::CompleteLevel(std::int32_t pack, std::int32_t level) {
  // Progress is one past the highest level completed: at 3, levels 0 to 2 are replays and pay
  // nothing, while level 3 raises it to 4 and pays a coin. A pack without an entry pays too.
  const auto progress = standardPackProgress.Get(pack);
  if (progress && level < *progress) {
    Save();
    return false;
  }
  standardPackProgress.Set(pack, level + 1);
  coins = Plus(coins, 1);
  Save();
  return true;
}

void SaveVariables::AddCoins(std::int32_t coinsObtained) {
  coins = Plus(coins, coinsObtained);
  Save();
}

void SaveVariables::ReduceCoins(std::int32_t coinsReduced) {
  // Widened before the minus sign, since the lowest 32-bit value has no positive counterpart.
  coins = Plus(coins, -std::int64_t{coinsReduced});
  Save();
}

void SaveVariables::ClaimDailyRewards(std::int32_t coinsObtained) {
  // As it will be read back, so this run and the next agree on the day of the claim.
  lastReward = Recordable(scene().platforms().clock.Now());
  coins = Plus(coins, coinsObtained);
  Save();
}

bool SaveVariables::SolveDailyPuzzle(int day) {
  if (!streak.Solve(day)) return false;
  // The streak first: a crash between the two writes may lose the coin but never pays it twice.
  scene().platforms().store.SetString(STREAK_KEY, WriteStreak(streak));
  AddCoins(1);
  return true;
}

int SaveVariables::Today() const {
  // Rounds down rather than towards zero, so an hour before 1970 began is day -1, not 0. The count
  // matches daily::DayNumber.
  return static_cast<int>(std::chrono::floor<std::chrono::days>(scene().platforms().clock.Now()).time_since_epoch().count());
}

void SaveVariables::SetMusic() {
  musicOn = !musicOn;
  Save();
  if (musicOn) {
    AudioManager::instance->TurnOnMusic();
  } else {
    AudioManager::instance->TurnOffMusic();
  }
}

void SaveVariables::SetSound() {
  soundOn = !soundOn;
  Save();
}

void SaveVariables::Load() {
  const std::string text = scene().platforms().store.GetString(SAVE_NAME);
  if (text.empty()) return;
  const std::vector<std::string> faults = ReadRecord(text, record());
  if (faults.empty()) return;
  for (const std::string& fault : faults) engine::Log("save: record \"" + std::string(SAVE_NAME) + "\": " + fault);
  // The untouched text is copied now, because the next Save overwrites the record with only what
  // could be read.
  KeepAside(text);
}

void SaveVariables::Save() {
  scene().platforms().store.SetString(SAVE_NAME, WriteRecord(record()));
}

void SaveVariables::LoadStreak() {
  const std::string text = scene().platforms().store.GetString(STREAK_KEY);
  if (text.empty()) return;
  for (const std::string& fault : ReadStreak(text, streak))
    engine::Log("save: streak \"" + std::string(STREAK_KEY) + "\": " + fault);
}

void SaveVariables::KeepAside(const std::string& text) {
  engine::KeyValueStore& store = scene().platforms().store;
  // Stops at the first number whose key is free or already holds this same text, so loading one
  // damaged record again makes no second copy, and a different earlier copy is not overwritten.
  for (int n = 1;; ++n) {
    const std::string key = std::string(SAVE_NAME) + ".damaged-" + std::to_string(n);
    if (store.HasKey(key) && store.GetString(key) != text) continue;
    if (!store.HasKey(key)) store.SetString(key, text);
    engine::Log("save: the record as it was stored is kept under \"" + key + "\"");
    return;
  }
}
