#pragma once
#include <cstdint>
#include <string>

#include "daily/streak.h"
#include "data/save_record.h"
#include "engine/object.h"
#include "engine/services.h"

// The player's saved values for the whole run: the record itself, read once at start-up and written whole
// after every change.
class SaveVariables : public engine::Behaviour<SaveVariables>, public SaveRecord {
 public:
  static SaveVariables* instance;
  // The scene that made it owns it; a later scene must not reach a freed one.
  ~SaveVariables() override {
    if (instance == this) instance = nullptr;
  }

  static constexpr const char* SAVE_NAME = "Tolvermane";

  void Prepare();
  // Whether the level earned its coin: only the first time it is completed.
  bool CompleteLevel(std::int32_t pack, std::int32_t level);
  void AddCoins(std::int32_t coinsObtained);
  // The caller makes sure the balance suffices.
  void ReduceCoins(std::int32_t coinsReduced);
  void ClaimDailyRewards(std::int32_t coinsObtained);
  // The day's puzzle solved on `day` (a day number): the streak records it and, the first time that day,
  // it pays a coin. Whether it paid.
  bool SolveDailyPuzzle(int day);
  // Today as the clock has it, a day number.
  int Today() const;

  // Kept beside the record under a key of its own, so the record stays as it is.
  daily::Streak streak;
  // Each flips its switch (on becomes off, off becomes on) and saves; the music's volume follows at once.
  void SetMusic();
  void SetSound();
  // Empties the whole store; the values in memory stay, and the next save writes them back.
  void ResetData();

 private:
  SaveRecord& record() { return *this; }
  void Load();
  void Save();
  void LoadStreak();
  // An unreadable record stays in the store under another key, so the player can still recover it.
  void KeepAside(const std::string& text);
};
