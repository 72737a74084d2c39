#pragma once
#include <string>

// One puzzle: how many sticks to move, the false equation shown, and the answer the hint gives.
struct Level {
  int move = 0;
  std::string question;
  std::string answer;
};
