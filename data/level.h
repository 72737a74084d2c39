#pragma once
#include <string>

// One puzzle: how many sticks to move, the false equation shown, and the answer the hint gives.
struct Level {
  Level(int move, std::string question, std::string answer)
      : move(move), question(std::move(question)), answer(std::move(answer)) {}
  int move;
  std::string question;
  std::string answer;
};
