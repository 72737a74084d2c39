/*
 * Feeds LevelPack and hand-built XML to XmlController and checks which levels come out and what is
 * logged. The fixture puts each pack's text in the test scene's resource files under the path the
 * loader reads, and a log sink collects the lines the loader writes. A test therefore calls Pack
 * first, then LoadLevels, then reads loader.levels and log. A refused pack must leave no levels
 * and one line with its path and the reason, while an odd question in a good pack is only
 * reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/xml_controller.h"
#include "engine/log.h"
#include "tests/support/level_pack.h"
#include "tests/support/test_scene.h"

namespace {

// Member order matters, since members are initialised from top to bottom: the loader is made
// inside t's scene, and log must exist before the sink that appends to it. The sink captures this,
// so TearDown has to put the previous one back before the fixture goes.
struct XmlControllerTest : testing::Test {
  TestScene t;
  XmlController& loader = t.scene.world().AddChild("Loader").AddComponent<XmlController>();
  std::vector<std::string> log;
  engine::LogSink previous = engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });

  void SetUp() override { loader.Prepare(); }
  void TearDown() override { engine::SetLogSink(previous); }
  void Pack(int pack, const std::string& xml) { t.resources.files["Xml/Standard/pack_" + std::to_string(pack) + ".xml"] = xml; }
};

TEST_F(XmlControllerTest, ThePreparedLoaderIsTheOneEveryPartReaches) {
  EXPECT_EQ(XmlController::instance, &loader);
}

TEST_F(XmlControllerTest, LoadsLevelsInIdOrderWhateverTheFileOrder) {
  std::string xml = "<data>";
  // The id is spliced into the question, so id 0 gives "10+3=16" and id 99 gives "199+3=16", which
  // ties each slot to its level. The spaces round the move must not stop it from being read as 2.
  for (int id = 99; id >= 0; --id)
    xml += "<level id=\"" + std::to_string(id) + "\"><move> 2 </move><question>1" + std::to_string(id) +
           "+3=16</question><answer>a</answer></level>";
  Pack(1, xml + "</data>");
  ASSERT_TRUE(loader.LoadLevels(1));
  ASSERT_EQ(loader.levels.size(), 100u);
  EXPECT_EQ(loader.levels[0].question, "10+3=16");
  EXPECT_EQ(loader.levels[99].question, "199+3=16");
  EXPECT_EQ(loader.levels[5].move, 2);
}

TEST_F(XmlControllerTest, AnotherPackReplacesTheFirstAndTextIsTakenAsItStands) {
  Pack(1, LevelPack({}));
  Pack(3, LevelPack({{1, "12+3=16"}}));
  ASSERT_TRUE(loader.LoadLevels(1));
  ASSERT_TRUE(loader.LoadLevels(3));
  // Still 100 rather than 200: the second load replaces the list and does not append to it.
  EXPECT_EQ(loader.levels.size(), 100u);
  EXPECT_EQ(loader.levels[0].question, "12+3=16");
}

struct Broken {
  const char* why;
  std::string xml;
  const char* logged;
};

TEST_F(XmlControllerTest, ABrokenFileOpensNothingAndSaysWhy) {
  std::string noLevel7 = LevelPack({});
  // The closing quote is part of the search, so id="70" cannot match. The new text is also 6
  // characters long and the XML stays well formed.
  noLevel7.replace(noLevel7.find("id=\"7\""), 6, "id=\"x\"");
  std::string noAnswer = LevelPack({});
  // Both tags are renamed to keep the file well formed. The second find must see the string after
  // the first replace, which made it one character shorter; C++17 guarantees that order in a
  // chained call.
  noAnswer.replace(noAnswer.find("<answer>"), 8, "<reply>").replace(noAnswer.find("</answer>"), 9, "</reply>");
  std::string wordMove = LevelPack({});
  wordMove.replace(wordMove.find("<move>1</move>"), 14, "<move>one</move>");
  std::string deep = "<data>";
  for (int i = 0; i < 50000; ++i) deep += "<a>";
  // 10 + 1 + 10 + 1 + 11 = 33 characters, one past the limit.
  const std::string long33 = LevelPack({{1, "1234567890+1234567890=12345678901"}});
  const Broken cases[] = {
      {"missing", "", "missing"},
      {"not xml", "<data><level id=\"0\">", "not well formed"},
      {"no level 7", noLevel7, "level 7 is missing"},
      {"no answer", noAnswer, "level 0 lacks"},
      {"word move", wordMove, "level 0 has a move that is not an integer"},
      {"deep and cut short", deep, "not well formed"},
      {"a question past 32 characters", long33, "level 0 has a question longer than 32 characters"},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.why);
    // Without this the "missing" case, which writes no file, could find one left by an earlier
    // case if the table were reordered.
    t.resources.files.clear();
    if (!c.xml.empty()) Pack(2, c.xml);
    log.clear();
    EXPECT_FALSE(loader.LoadLevels(2));
    EXPECT_TRUE(loader.levels.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Xml/Standard/pack_2.xml"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
  }
}

TEST_F(XmlControllerTest, TextIsTheElementsWholeTextWhateverCommentsAndCdataItHolds) {
  // Comments vanish and CDATA joins its neighbours: "12", "+3", "=1" and "6" make "12+3=16". The
  // space between two CDATA parts is kept, hence "1 +1=3". The third question has 10 + 1 + 10 + 1
  // + 10 = 32 characters, exactly the longest allowed.
  Pack(0, LevelPack({{1, "12<!-- a <b> note -->+3<![CDATA[=1]]>6"},
                     {2, "<![CDATA[1]]> <!----><![CDATA[+]]>1=3"},
                     {1, "1234567890+1234567890=1234567890"}}));
  ASSERT_TRUE(loader.LoadLevels(0)) << (log.empty() ? "" : log[0]);
  EXPECT_EQ(loader.levels[0].question, "12+3=16");
  EXPECT_EQ(loader.levels[0].answer, "12+3=16");
  EXPECT_EQ(loader.levels[1].question, "1 +1=3");
  EXPECT_EQ(loader.levels[2].question.size(), XmlController::MAX_QUESTION_LENGTH);
}

// Markup inside comments is no markup, and real nesting, however deep, only costs its size.
TEST_F(XmlControllerTest, NestingIsJudgedByWhatTheParserSees) {
  std::string commented = "<!--";
  for (int i = 0; i < 100; ++i) commented += "<a>";
  commented += "-->";
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  for (int i = 0; i < 200000; ++i) deep += "</a>";
  std::string pack = LevelPack({});
  // Goes in ahead of the first level, so the parser must get through the whole nest before it
  // reaches any level.
  pack.insert(pack.find("<level"), commented + "<unused>" + deep + "</unused>");
  Pack(4, pack);
  ASSERT_TRUE(loader.LoadLevels(4)) << (log.empty() ? "" : log[0]);
  EXPECT_EQ(loader.levels.size(), 100u);
}

TEST_F(XmlControllerTest, AQuestionOutsideTheAlphabetIsReported) {
  // The second entry becomes level 1. Its '*' is reported yet the pack still loads, and "1+1",
  // though it has no '=', adds no line of its own.
  Pack(0, LevelPack({{1, "1+1"}, {1, "2*2=4"}}));
  ASSERT_TRUE(loader.LoadLevels(0));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("pack 0 level 1"), std::string::npos);
  EXPECT_NE(log[0].find("'*'"), std::string::npos);
}

}  // namespace
