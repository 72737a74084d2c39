// The board reads its equation from the sticks it holds; the rules read it from the slots alone. For every
// shipped level, before and after random legal moves, the two readings agree, and a judged drop completes
// the level exactly when the rules call the equation it leaves true.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene.h"
#include "board/game_shades_controller.h"
#include "board/rules/equation.h"
#include "board/rules/row.h"
#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "data/xml_controller.h"
#include "ingame/game_complete_controller.h"
#include "menus/main_manager.h"
#include "menus/start_controller.h"
#include "tests/support/test_scene.h"

namespace {

constexpr int PACKS = 5, MOVES_PER_LEVEL = 3;
constexpr unsigned SEED = 20;

std::string ShippedPack(int pack) {
  std::ifstream in(std::string(STICKFIX_LEVELS_DIR) + "/pack_" + std::to_string(pack) + ".xml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct LegalMove {
  Stick* stick;
  const Shade* slot;
};

std::vector<LegalMove> LegalMoves(const GameShadesController& board) {
  std::vector<Stick*> movable;
  std::vector<const Shade*> empty;
  for (const ShadeCluster* cluster : board.shadeClusters) {
    for (Stick* stick : cluster->sticks)
      if (stick->isMoveable) movable.push_back(stick);
    for (const Shade* slot : cluster->shades)
      if (slot->colliderOn()) empty.push_back(slot);
  }
  std::vector<LegalMove> moves;
  for (Stick* stick : movable)
    for (const Shade* slot : empty) moves.push_back({stick, slot});
  return moves;
}

// The slots after the move, as the rules see them.
std::vector<board::ClusterState> After(const GameShadesController& board, const LegalMove& move) {
  std::vector<board::ClusterState> row = board.Row();
  row[move.stick->cluster].lit &= static_cast<board::SlotMask>(~(1 << move.stick->pos));
  row[move.slot->cluster].lit |= static_cast<board::SlotMask>(1 << move.slot->pos);
  return row;
}

void Drag(TestScene& t, const engine::GameObject& from, const engine::GameObject& to) {
  const engine::Vec2 start = t.scene.ScreenCentre(from), end = t.scene.ScreenCentre(to);
  t.Press(start);
  for (int i = 1; i <= 4; ++i) t.MoveTo(start + (end - start) * (i / 4.0f));
  t.MoveTo(end);  // the slot under the stick is seen on the next physics step
  t.Release(end);
}

TEST(BoardReading, EveryShippedLevelReadsAndIsJudgedAsTheRulesSayBeforeAndAfterRandomMoves) {
  std::mt19937 random(SEED);
  for (int pack = 0; pack < PACKS; ++pack) {
    TestScene t;
    for (int k = 0; k < PACKS; ++k) t.resources.files["Xml/Standard/pack_" + std::to_string(k) + ".xml"] = ShippedPack(k);
    t.scene.screenSize = {1280, 720};
    app::BuildScene(t.scene, std::nullopt);
    t.Frames(5);
    MainManager& main = *t.scene.world().Find("Managers/MainManager")->GetComponent<MainManager>();
    GameShadesController& board = *main.gameShadesController;
    // Only the board: nothing of the interface lies over the sticks.
    main.startController->panel->SetActive(false);
    main.currentPack = pack;
    ASSERT_TRUE(main.xmlController->LoadLevels(pack)) << "pack " << pack;
    for (int level = 0; level < 100; ++level) {
      SCOPED_TRACE("pack " + std::to_string(pack + 1) + " level " + std::to_string(level + 1) + ", seed " +
                   std::to_string(SEED));
      Level& played = main.xmlController->levels[level];
      main.currentLevel = level;
      board.ShowPanel();
      ASSERT_EQ(board.ReadEquation(), board::ReadRow(board.Row())) << "as built";
      // A one-move level is solved by a drop the rules call true.
      if (played.move == 1) {
        bool solvable = false;
        for (const LegalMove& move : LegalMoves(board)) {
          const std::string solved = board::ReadRow(After(board, move));
          if (!board::IsTrueEquation(solved)) continue;
          solvable = true;
          Drag(t, move.stick->gameObject(), move.slot->gameObject());
          EXPECT_TRUE(main.gameCompleteController->panel->activeSelf()) << solved;
          EXPECT_EQ(board.ReadEquation(), solved);
          main.gameCompleteController->panel->SetActive(false);
          board.ShowPanel();
          break;
        }
        EXPECT_TRUE(solvable) << "no drop solves it";
      }
      // Far more moves allowed than made: every drop counts and none is judged or undone.
      played.move = 1000;
      for (int m = 0; m < MOVES_PER_LEVEL; ++m) {
        const std::vector<LegalMove> moves = LegalMoves(board);
        if (moves.empty()) break;
        const LegalMove move = moves[random() % moves.size()];
        Drag(t, move.stick->gameObject(), move.slot->gameObject());
        ASSERT_EQ(move.stick->cluster, move.slot->cluster) << "move " << m << " did not land";
        ASSERT_EQ(move.stick->pos, move.slot->pos) << "move " << m << " did not land";
        ASSERT_EQ(board.ReadEquation(), board::ReadRow(board.Row())) << "after move " << m;
      }
      // The next drop is the last the level allows, so it is judged: kept and completed only when true.
      played.move = board.move + 1;
      const std::vector<LegalMove> moves = LegalMoves(board);
      if (moves.empty()) continue;
      const LegalMove judged = moves[random() % moves.size()];
      const std::string before = board::ReadRow(board.Row()), after = board::ReadRow(After(board, judged));
      const bool isTrue = board::IsTrueEquation(after);
      Drag(t, judged.stick->gameObject(), judged.slot->gameObject());
      EXPECT_EQ(main.gameCompleteController->panel->activeSelf(), isTrue) << after;
      EXPECT_EQ(board::ReadRow(board.Row()), isTrue ? after : before) << "kept or undone";
      main.gameCompleteController->panel->SetActive(false);
    }
  }
}

}  // namespace
