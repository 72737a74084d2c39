// The hint panel's clue and the first level's showing of its move, played through the game binary.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "board/rules/clue.h"
#include "game_run.h"
#include "tools/levels/level_file.h"

namespace {

namespace fs = std::filesystem;

const Level& FirstLevel() {
  static const levels::PackFile pack = levels::ReadPack(fs::path(STICKFIX_ASSETS) / "Xml/Standard" / levels::PackFileName(0));
  return *pack.levels[0];
}

// What the first level's answer does, in the names a script uses: the slots it empties and fills.
std::vector<std::string> Slots(const std::vector<board::SlotRef>& slots) {
  std::vector<std::string> names;
  for (const board::SlotRef& s : slots)
    names.push_back("@Cluster" + std::to_string(s.cluster + 1) + "/Slot" + std::to_string(s.slot + 1));
  return names;
}
board::RowDifference AnswerOfTheFirstLevel() {
  const Level& level = FirstLevel();
  return *board::Difference(*board::RowFromQuestion(level.question), *board::RowFromQuestion(level.answer));
}

class ClueRoad : public GameRun {
 protected:
  // A record as the game writes it, with these coins and this progress in the first pack.
  void Saved(int coins, int solved) {
    fs::create_directories(data());
    const std::string progress = solved ? R"({\"0\":)" + std::to_string(solved) + "}" : "{}";
    std::ofstream(data() / "store.json") << R"({"Tolvermane":"{\"standardPackProgress\":)" << progress
                                         << R"(,\"coins\":)" << coins << R"(}"})";
  }
  // The level's own stick, carried from the glow to the slot the answer fills: it solves a one-stick level only if
  // the glow lies on a stick the answer moves.
  std::string DragTheClueHome() const {
    return "drag @Glow " + Slots(AnswerOfTheFirstLevel().toFill).front() + " 12\nwait 40\n";
  }
  static constexpr const char* BUY = "wait 40\nclick @HintButton\nwait 30\nclick @ShowClueButton\nwait 10\n";
  static constexpr const char* REOPEN = "click @HintButton\nwait 30\nclick @HintCloseButton\nwait 10\n";
};

TEST_F(ClueRoad, TheClueCostsTwoCoinsAndLightsAStickTheAnswerMoves) {
  ASSERT_EQ(FirstLevel().move, 1) << "the first level is a one-stick level";
  Saved(20, 0);
  // Bought, kept through the panel closing and opening again, and carried to the answer's slot.
  Session run = Play(std::string(BUY) + REOPEN + DragTheClueHome(), "--size 480x270 --level 1:1");
  ExpectSaved(run, {{"0", 1}}, 20 - 2 + 1, true, true);
}

TEST_F(ClueRoad, TheClueGoesOutWhenTheLevelStartsAgainAndIsBoughtAgain) {
  Saved(20, 0);
  const std::string restart = "click @BoardBackButton\nwait 40\nclick @Level1\nwait 10\n";
  Session run = Play(std::string(BUY) + restart + "move @Glow\n", "--size 480x270 --level 1:1");
  EXPECT_EQ(run.status, 1) << "no stick glows on the level started again\n" << run.log;
  EXPECT_NE(run.log.find("no shown object named Glow"), std::string::npos) << run.log;
  EXPECT_EQ(Member(run, "coins"), 18);

  Saved(20, 0);
  run = Play(std::string(BUY) + restart + BUY + DragTheClueHome(), "--size 480x270 --level 1:1");
  ExpectSaved(run, {{"0", 1}}, 20 - 2 - 2 + 1, true, true);
}

TEST_F(ClueRoad, WithoutTwoCoinsTheClueIsRefusedWithTheCoinsNote) {
  Saved(1, 0);
  Session run = Play(std::string(BUY) + "move @HintCoinsNote\nclick @HintCloseButton\nwait 10\nmove @Glow\n",
                     "--size 480x270 --level 1:1");
  EXPECT_EQ(run.status, 1) << run.log;
  EXPECT_NE(run.log.find("no shown object named Glow"), std::string::npos) << "the note shows, no stick glows\n" << run.log;
  EXPECT_EQ(Member(run, "coins"), 1) << run.text;
}

// How many pixels two pictures of the same size differ in.
int Differing(const fs::path& a, const fs::path& b) {
  SDL_Surface* pictures[2] = {IMG_Load(a.c_str()), IMG_Load(b.c_str())};
  int differing = -1;
  if (pictures[0] && pictures[1]) {
    SDL_Surface* x = SDL_ConvertSurfaceFormat(pictures[0], SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(pictures[1], SDL_PIXELFORMAT_RGBA32, 0);
    if (x->w == y->w && x->h == y->h) {
      differing = 0;
      for (int row = 0; row < x->h; ++row)
        for (int col = 0; col < x->w; ++col) {
          const auto* p = static_cast<const Uint8*>(x->pixels) + row * x->pitch + col * 4;
          const auto* q = static_cast<const Uint8*>(y->pixels) + row * y->pitch + col * 4;
          differing += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
        }
    }
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
  }
  for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
  return differing;
}

// The first level, unsolved, shows its move: a ghost stick rests on the answer's slot after its first glide and
// again a glide later; a player who has solved it once sees the board alone. The first drag ends the showing.
TEST_F(ClueRoad, TheFirstLevelShowsItsMoveUntilTheFirstDrag) {
  auto shots = [&](int solved, const std::string& before, const std::string& name) {
    fs::remove_all(data());
    Saved(20, solved);
    const fs::path first = folder_ / (name + "-1.png"), again = folder_ / (name + "-2.png");
    // Mid-way through the ghost's rest on its slot, the first time and the second.
    const Session run = Play(before + "wait 60\nscreenshot " + first.string() + "\nwait 125\nscreenshot " +
                                 again.string() + "\n",
                             "--size 640x360 --level 1:1");
    EXPECT_EQ(run.status, 0) << run.log;
    return std::pair{first, again};
  };
  const auto [shown, shownAgain] = shots(0, "", "new");
  const auto [plain, plainAgain] = shots(1, "", "solved");
  // A stick's worth of pixels: the ghost, and nothing else.
  EXPECT_GT(Differing(shown, plain), 200);
  EXPECT_LT(Differing(shown, plain), 4000);
  EXPECT_GT(Differing(shownAgain, plainAgain), 200);

  // A stick taken and let go over no slot lies back where it was: the board is then the solved player's.
  const std::string from = Slots(AnswerOfTheFirstLevel().toEmpty).front();
  const std::string drag = "wait 3\ndrag " + from + " 320 70 6\nwait 4\n";
  const auto [dragged, draggedAgain] = shots(0, drag, "dragged");
  const auto [plainDragged, plainDraggedAgain] = shots(1, drag, "solved-dragged");
  EXPECT_EQ(Differing(dragged, plainDragged), 0);
  EXPECT_EQ(Differing(draggedAgain, plainDraggedAgain), 0);
}

}  // namespace
