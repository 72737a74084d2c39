/*
 * Tests the pack checker and the pack reader on real files. The fixture gives each test a private
 * copy of the shipped packs; a test damages one pack, either as levels through the writer or as
 * raw text, runs the checker over the whole folder and looks for a phrase among the reported
 * problems. The untouched copy must pass without problems, so a phrase that turns up later can be
 * put down to the damage. The last two tests do without the fixture and hand the reader single
 * files built from strings.
 */
#include "tools/levels/check.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Looks for a fragment inside any message, so a case quotes only the wording it cares about, and
// further problems caused by the same damage do not fail it.
bool HasProblem(const levels::CheckReport& report, const std::string& part) {
  for (const std::string& problem : report.problems)
    if (problem.find(part) != std::string::npos) return true;
  return false;
}

std::string Problems(const levels::CheckReport& report) {
  std::string all;
  for (const std::string& problem : report.problems) all += problem + "\n";
  return all;
}

// Shipped packs are only copied from, so a test may overwrite or delete whatever File() names. The
// copy lasts for one test.
class CheckPacks : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time in separate processes
    // out of each other's folders.
    dir_ = fs::temp_directory_path() / ("stickfix-check-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an interrupted run with the same process id must go first, because copy_file
    // fails when its target exists.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (int p = 0; p < levels::PACKS; ++p) fs::copy_file(fs::path(STICKFIX_LEVELS_DIR) / levels::PackFileName(p), File(p));
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path File(int pack) const { return dir_ / levels::PackFileName(pack); }

  // Needs a pack with every level present, since each entry is dereferenced without a look. Call
  // it before the file is damaged as text. An index in the result is the level's id.
  std::vector<Level> Read(int pack) const {
    std::vector<Level> read;
    for (const auto& level : levels::ReadPack(File(pack)).levels) read.push_back(*level);
    return read;
  }
  // A failed assertion leaves only this helper, not the calling test, which then goes on with the
  // file as it lies.
  void Write(int pack, const std::vector<Level>& levels) const {
    std::string error;
    ASSERT_TRUE(levels::WritePack(File(pack), levels, error)) << error;
  }
  // Goes around the writer, so the text may be malformed. Binary mode keeps zero bytes and line
  // ends as given, and the temporary stream closes at the end of the statement, so the checker
  // that runs next sees the whole file.
  void WriteText(int pack, const std::string& text) const { std::ofstream(File(pack), std::ios::binary) << text; }

  fs::path dir_;
};

TEST_F(CheckPacks, ShippedLevelsPass) {
  const levels::CheckReport report = levels::CheckPacks(dir_);
  EXPECT_TRUE(report.problems.empty()) << Problems(report);
  EXPECT_EQ(report.levels.size(), 500u);
}

TEST_F(CheckPacks, EachBrokenLevelIsReported) {
  // Supplies the last case: level 0 of pack 0 put into pack 1 shows that repeats are looked for
  // across packs, not just within one.
  const std::vector<Level> first = Read(0);
  const struct {
    Level level;
    const char* problem;
  } cases[] = {
      {{3, "6+4=4", "0+4=4"}, "level 5: move 3 is not 1 or 2"},
      {{1, "1+1=2", "1+1=2"}, "question is already true"},
      {{1, "1+a=2", "1+1=2"}, "outside 0-9"},
      {{1, "6+4=4", "8+4=12"}, "answer \"8+4=12\" is not reached with one move"},
      {{1, "6+4=4", "8+4=4"}, "answer is not true"},
      {{2, "6+4=4", "0+4=4"}, "solvable with one move"},
      {{1, "1=7", "1=1"}, "question is 3 characters"},
      {{1, "05+4=8", "05+4=9"}, "question has a leading zero"},
      {{1, "6/0=3/9", "6/0=3/0"}, "question divides by zero"},
      {{1, "65=5", "05=5"}, "needs a leading zero"},
      {{1, "4+1=8", "4+1=5"}, "four-stick 7"},
      {{1, "1=1+2147483648", "1=1+2147483648"}, "beyond 32 bits"},
      {first[0], "repeats pack_0.xml: level 0"},
  };
  for (const auto& c : cases) {
    // From the second case on this reads back the previous case's pack. Its broken level sits at
    // index 5 and is overwritten on the next line, so damage never piles up.
    std::vector<Level> pack = Read(1);
    pack[5] = c.level;
    // The habit shapes are only refused in the first packs.
    Write(1, pack);
    const levels::CheckReport report = levels::CheckPacks(dir_);
    EXPECT_TRUE(HasProblem(report, std::string("pack_1.xml: level 5: ") + c.problem) ||
                HasProblem(report, c.problem))
        << c.level.question << "\n" << Problems(report);
  }
}

TEST_F(CheckPacks, SwappedOperandsCountAsRepeats) {
  std::vector<Level> pack = Read(2);
  // Finds the first level whose question has operands to swap. The loop has no bound, so pack 2
  // must contain at least one such level.
  std::size_t source = 0;
  while (levels::SwappedOperands(pack[source].question).empty()) ++source;
  Level copy = pack[source];
  copy.question = levels::SwappedOperands(copy.question).front();
  // Half a pack further on, wrapping at the end, so the copy cannot land on its own source: with
  // 100 levels, a source at 70 goes to 120 % 100 = 20.
  pack[(source + 50) % pack.size()] = copy;
  Write(2, pack);
  EXPECT_TRUE(HasProblem(levels::CheckPacks(dir_), "with operands swapped"));
}

TEST_F(CheckPacks, HabitShapesAreAllowedFromTheFourthPack) {
  std::vector<Level> pack = Read(3);
  // The same level is refused in pack 1 by the broken-level cases above, so only the pack's index
  // makes the difference. The expectation looks for that one message alone; other problems the
  // replacement may cause do not matter here.
  pack[5] = {1, "4+1=8", "4+1=5"};
  Write(3, pack);
  EXPECT_FALSE(HasProblem(levels::CheckPacks(dir_), "four-stick 7"));
}

TEST_F(CheckPacks, PacingIsChecked) {
  std::vector<Level> pack = Read(2);
  // Reversing leaves each level as it was and changes only its place: level i moves to 99 - i, so
  // levels 20-39 now hold what were levels 79 down to 60.
  std::reverse(pack.begin(), pack.end());
  Write(2, pack);
  EXPECT_TRUE(HasProblem(levels::CheckPacks(dir_), "pack_2.xml: levels 20-39 average grade"));
}

TEST_F(CheckPacks, TwoMoveLevelsMustNotCloseThePackInOneBlock) {
  std::vector<Level> pack = Read(4);
  // One-move levels go to the front and two-move levels to the back, each group in its old order.
  // The level number expected below therefore depends on how many of each pack 4 ships, and may
  // need changing when the pack does.
  std::stable_partition(pack.begin(), pack.end(), [](const Level& level) { return level.move == 1; });
  Write(4, pack);
  EXPECT_TRUE(HasProblem(levels::CheckPacks(dir_), "pack_4.xml: level 49: more than 4 two-move levels in a row"));
}

TEST_F(CheckPacks, BrokenFilesAreReported) {
  // The intact text is taken once, before anything is overwritten. Each case is derived from it,
  // so the cases are independent of each other.
  const std::string good = [&] {
    std::ifstream in(File(4), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Also has to be read before the loop, while pack 4 is still whole; its answer and move give the
  // exact text that two cases cut out or replace.
  const Level first = Read(4)[0];
  // Changes the first match only. The searched text must occur exactly as the pack file spells it:
  // if find fails, replace throws out_of_range instead of leaving the text alone. Renaming id 7 to
  // 8 yields two problems, a second 8 and a missing 7, and a case checks each.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    std::string text;
    const char* problem;
  } cases[] = {
      {good.substr(0, good.size() / 2), "pack_4.xml: is not well formed"},
      {replaced("<level id=\"7\">", "<level id=\"8\">"), "pack_4.xml: level 8: appears more than once"},
      {replaced("<level id=\"7\">", "<level id=\"8\">"), "pack_4.xml: level 7: missing"},
      {replaced("<level id=\"7\">", "<level id=\"07\">"), "level id \"07\" is not 0 to 99"},
      {replaced("<level id=\"7\">", "<level>"), "level id \"\" is not 0 to 99"},
      {"<data>" + std::string(10000, 'x') + "</data>", "pack_4.xml: level 0: missing"},
      {std::string(5000, '<') + "<a>", "pack_4.xml: is not well formed"},
      {std::string("<data>") + std::string(200, '\0'), "not well formed"},
      {"<root/>", "has no data element"},
      {replaced("<answer>" + first.answer + "</answer>", ""), "pack_4.xml: level 0: lacks its answer"},
      {replaced("<move>" + std::to_string(first.move) + "</move>", "<move>1 1</move>"),
       "pack_4.xml: level 0: has a move that is not an integer"},
  };
  for (const auto& c : cases) {
    WriteText(4, c.text);
    const levels::CheckReport report = levels::CheckPacks(dir_);
    EXPECT_TRUE(HasProblem(report, c.problem)) << c.problem << "\n" << Problems(report).substr(0, 500);
  }
  // A file that is gone must become a reported problem like the others, not an exception.
  fs::remove(File(4));
  EXPECT_TRUE(HasProblem(levels::CheckPacks(dir_), "pack_4.xml: cannot be read"));
}

// Nesting is the parser's business: markup in a comment is not nesting, and real nesting, however deep, is read.
TEST_F(CheckPacks, MarkupInCommentsAndDeepNestingAreReadAsTheParserSeesThem) {
  const std::string good = [&] {
    std::ifstream in(File(1), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // A hundred thousand elements inside one another: a reader that called itself once per element
  // could run out of stack here.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<x>";
  for (int i = 0; i < 100000; ++i) deep += "</x>";
  // Forty opening tags that are never closed. Counting tags in the raw text would take them for
  // open elements, though they stand inside a comment.
  std::string opened;
  for (int i = 0; i < 40; ++i) opened += "<level>";
  for (const std::string& inserted : {"<!-- " + opened + " -->", "<extra>" + deep + "</extra>"}) {
    std::string text = good;
    // The insertion stands between levels, so levels 5 to 99 of the pack are found only if the
    // reader gets past it.
    text.insert(text.find("<level id=\"5\">"), inserted);
    WriteText(1, text);
    const levels::CheckReport report = levels::CheckPacks(dir_);
    // The deep insertion is about 700,000 characters long, hence the cut in the failure message.
    EXPECT_TRUE(report.problems.empty()) << inserted.substr(0, 40) << "\n" << Problems(report).substr(0, 500);
    EXPECT_EQ(report.levels.size(), 500u);
  }
}

TEST(ReadPack, MoveMayCarrySpacesAndTextIsTakenAsItStands) {
  const fs::path path = fs::temp_directory_path() / ("stickfix-read-" + std::to_string(::getpid()) + ".xml");
  std::string text = "<data>";
  // Ids run downwards, so a level can land at its index only by its id and not by its order in the
  // file.
  for (int id = 99; id >= 0; --id)
    text += "<level id=\"" + std::to_string(id) + "\"><move> 2 </move><question>12+3=16</question><answer>x" +
            std::to_string(id) + "</answer><extra/></level>";
  // The second level 3 differs in every field. The move of 2 expected below shows that the first
  // one read is kept.
  text += "<level id=\"3\"><move>1</move><question>q</question><answer>a</answer></level></data>";
  std::ofstream(path, std::ios::binary) << text;
  const levels::PackFile file = levels::ReadPack(path);
  // Removed before the assertions, so that a failing one leaves no file behind.
  fs::remove(path);
  ASSERT_TRUE(file.levels[0] && file.levels[99]);
  EXPECT_EQ(file.levels[3]->move, 2);
  EXPECT_EQ(file.levels[3]->question, "12+3=16");
  EXPECT_EQ(file.levels[42]->answer, "x42");
  // Comparing the whole list also proves that the spaces around the move, the unknown extra
  // element and the untrue answers raise no problem at this stage.
  EXPECT_EQ(file.problems, std::vector<std::string>{"level 3: appears more than once"});
}

// Text on both sides of a comment, in a CDATA section or in a nested element is joined: 1+ and 0=7
// give 1+0=7. A lone space is kept as it is, not trimmed to nothing.
TEST(ReadPack, TextIsTheElementsWholeTextAsTheGameReadsIt) {
  const struct {
    const char* question;
    const char* read;
  } cases[] = {
      {"1+<!-- a note -->0=7", "1+0=7"},
      {"<![CDATA[1+]]>0=7", "1+0=7"},
      {"1+<b>0</b>=7", "1+0=7"},
      {" ", " "},
  };
  const fs::path path = fs::temp_directory_path() / ("stickfix-text-" + std::to_string(::getpid()) + ".xml");
  for (const auto& c : cases) {
    std::string text = "<data>";
    for (int id = 0; id < 100; ++id)
      text += "<level id=\"" + std::to_string(id) + "\"><move><!-- one -->1</move><question>" + c.question +
              "</question><answer>" + c.question + "</answer></level>";
    // Opening the stream again truncates the file, so nothing of the previous case remains.
    std::ofstream(path, std::ios::binary) << text << "</data>";
    const levels::PackFile file = levels::ReadPack(path);
    ASSERT_TRUE(file.levels[42]) << c.question;
    EXPECT_EQ(file.levels[42]->move, 1) << c.question;
    EXPECT_EQ(file.levels[42]->question, c.read);
    EXPECT_EQ(file.levels[42]->answer, c.read);
  }
  fs::remove(path);
}

}  // namespace
