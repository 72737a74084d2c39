/*
 * Checks the way from a question's text to a row of stick clusters and back. RowFromQuestion makes
 * one cluster per character or refuses the text, and ReadRow reads whatever sticks are lit, so the
 * later tests change clusters directly to reach shapes that no question can spell.
 */
#include "board/rules/row.h"

#include <gtest/gtest.h>

namespace {

using board::ClusterType;

TEST(RowFromQuestion, OneClusterPerCharacter) {
  const auto row = board::RowFromQuestion("18+3-2x4/1=0");
  ASSERT_TRUE(row);
  ASSERT_EQ(row->size(), 12u);
  EXPECT_EQ((*row)[0].type, ClusterType::NUMBER);
  EXPECT_EQ((*row)[1].lit, board::DigitPattern(8));
  EXPECT_EQ((*row)[2].type, ClusterType::ADD);
  // A plus lights both bits and a minus only bit 0, so bit 1 is the stick that tells them apart.
  EXPECT_EQ((*row)[2].lit, 0b11);
  EXPECT_EQ((*row)[4].lit, 0b01);
  EXPECT_EQ((*row)[6].type, ClusterType::MULTIPLY);
  EXPECT_EQ((*row)[8].type, ClusterType::DIVIDE);
  EXPECT_EQ((*row)[10].type, ClusterType::EQUAL);
  EXPECT_EQ(board::ReadRow(*row), "18+3-2x4/1=0");
}

TEST(RowFromQuestion, RejectsCharactersOffTheBoard) {
  // The explicit length 6 keeps the zero byte as a sixth character; without it the string would
  // end at "1+1=2" and be accepted.
  for (const std::string& question : {std::string("1+1=2 "), std::string("1*1=1"), std::string("?=1"),
                                      std::string("1+1\n=2"), std::string("1+1=2\0", 6)})
    EXPECT_FALSE(board::RowFromQuestion(question)) << question;
  EXPECT_TRUE(board::RowFromQuestion(""));
}

TEST(ReadRow, EmptyDigitClustersJoinTheirNeighbours) {
  auto row = *board::RowFromQuestion("102=1=1");
  row[1].lit = 0;
  row[4].lit = 0b0010010;  // slots 1 and 4
  EXPECT_EQ(board::ReadRow(row), "12=1=1");
  row[0].lit = 0;
  row[4].lit = 0;
  EXPECT_EQ(board::ReadRow(row), "2==1");
}

TEST(ReadRow, PlusWithoutItsBarIsUnreadable) {
  auto row = *board::RowFromQuestion("1+1=2");
  row[1].lit = 0b10;
  EXPECT_EQ(board::ReadRow(row), "1?1=2");
}

}  // namespace
