/*
 * Checks the generator from both ends: answers must be true, repeatable equations, and the
 * questions built around an answer must be false rows that Solve can turn back into it. The random
 * part runs on fixed seeds, so a failure repeats.
 */
#include "tools/levels/generate.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/rules/equation.h"
#include "board/rules/moves.h"
#include "board/rules/analysis.h"

namespace {

TEST(RandomAnswer, TrueAndTheSameForTheSameSeed) {
  // Generators a and b share a seed and must stay in step over all 200 draws; c has another seed
  // and has to differ at least once.
  levels::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    const std::string answer = levels::RandomAnswer(a);
    EXPECT_EQ(answer, levels::RandomAnswer(b));
    differs = differs || answer != levels::RandomAnswer(c);
    EXPECT_TRUE(board::IsTrueEquation(answer)) << answer;
    EXPECT_GE(answer.size(), 5u);
    EXPECT_LE(answer.size(), 13u);
    EXPECT_FALSE(levels::HasLeadingZero(answer)) << answer;
  }
  EXPECT_TRUE(differs);
}

TEST(QuestionsAround, EachLeadsBackToTheAnswer) {
  for (const std::string answer : {"5+3=8", "12-4=8", "3x3=9", "8/2=1+3"}) {
    for (int moves = 1; moves <= 2; ++moves) {
      const std::vector<std::string> questions = levels::QuestionsAround(answer, moves);
      EXPECT_FALSE(questions.empty()) << answer;
      for (const std::string& question : questions) {
        EXPECT_FALSE(board::IsTrueEquation(question)) << question;
        EXPECT_TRUE(levels::IsWellFormed(question)) << question;
        EXPECT_EQ(question.size(), answer.size()) << question;
        // Undoing a move is itself a move, so the same number of moves that made the question must
        // suffice to reach the answer.
        const auto solutions = board::Solve(*board::RowFromQuestion(question), moves);
        EXPECT_NE(std::find(solutions.begin(), solutions.end(), answer), solutions.end()) << question << " " << moves;
      }
    }
  }
}

}  // namespace
