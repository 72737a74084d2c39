#include "board/rules/clue.h"

#include <gtest/gtest.h>

#include "tools/levels/level_file.h"

namespace {

using board::SlotRef;

std::vector<board::ClusterState> Row(const char* text) { return *board::RowFromQuestion(text); }

// The row with one stick taken from `from` and laid in `to`, whatever shapes that leaves.
std::vector<board::ClusterState> Moved(const char* text, SlotRef from, SlotRef to) {
  auto row = Row(text);
  row[from.cluster].lit &= static_cast<board::SlotMask>(~(1 << from.slot));
  row[to.cluster].lit |= static_cast<board::SlotMask>(1 << to.slot);
  return row;
}

// The stick a clue lights, on a board that started as the question and lies as `now`.
TEST(StickStillToMove, IsOneTheAnswerMovesThatHasNotMovedYet) {
  struct Case {
    const char* what;
    const char* question;
    std::vector<board::ClusterState> now;
    const char* answer;
    std::optional<SlotRef> stick;
  };
  // 8-6 to 9+9 takes two moves: the 8's lower left and the 6's lower left go to the upright and the 6's upper
  // right.
  const Case cases[] = {
      {"one move, untouched", "6-0=0", Row("6-0=0"), "0-0=0", SlotRef{0, 3}},
      {"two moves, untouched: the first", "8-6", Row("8-6"), "9+9", SlotRef{0, 4}},
      {"the first of two made", "8-6", Row("9+6"), "9+9", SlotRef{2, 4}},
      {"the other first", "8-6", Row("8+5"), "9+9", SlotRef{0, 4}},
      {"an answer's stick in a slot of the other's", "8-6", Moved("8-6", {0, 4}, {2, 2}), "9+9", SlotRef{2, 4}},
      {"a stick the answer leaves alone went astray", "8-6", Moved("8-6", {0, 0}, {1, 1}), "9+9", SlotRef{0, 4}},
      {"the answer's one stick went astray: it still has to move", "6-0=0", Moved("6-0=0", {0, 3}, {2, 3}), "0-0=0",
       SlotRef{2, 3}},
      {"nothing left to move", "9+9", Row("9+9"), "9+9", std::nullopt},
      {"an answer of another length", "6-0=0", Row("6-0=0"), "6-0=00", std::nullopt},
      {"an answer with another kind of symbol", "6-0=0", Row("6-0=0"), "6x0=0", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(board::StickStillToMove(Row(c.question), c.now, Row(c.answer)), c.stick);
  }
}

// Every shipped answer is its question with the level's number of sticks moved, so a clue and the first level's
// showing always find the stick and the slot.
TEST(StickStillToMove, FindsAStickOnEveryShippedLevel) {
  for (int p = 0; p < levels::PACKS; ++p) {
    const levels::PackFile pack = levels::ReadPack(std::filesystem::path(STICKFIX_LEVELS_DIR) / levels::PackFileName(p));
    ASSERT_TRUE(pack.problems.empty()) << pack.problems.front();
    for (const std::optional<Level>& level : pack.levels) {
      ASSERT_TRUE(level);
      SCOPED_TRACE(level->question + " to " + level->answer);
      const auto question = Row(level->question.c_str()), answer = Row(level->answer.c_str());
      const std::optional<board::RowDifference> moves = board::Difference(question, answer);
      ASSERT_TRUE(moves);
      EXPECT_EQ(moves->toEmpty.size(), static_cast<std::size_t>(level->move));
      EXPECT_EQ(moves->toFill.size(), moves->toEmpty.size());
      EXPECT_TRUE(board::StickStillToMove(question, question, answer));
    }
  }
}

}  // namespace
