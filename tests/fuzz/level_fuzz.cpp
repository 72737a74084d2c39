// A level file of any content: the loader opens all 100 levels or none, and every level it opens
// builds a row that reads back as its question and is judged without harm. An input that does not
// start with '<' is a question instead, set in an otherwise sound file, so the row and the judge
// meet many more equations; short ones also have every board one move away checked.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/rules/equation.h"
#include "board/rules/moves.h"
#include "board/rules/row.h"
#include "data/xml_controller.h"
#include "engine/log.h"
#include "tests/support/test_scene.h"

namespace {

constexpr std::size_t LONGEST_QUESTION_MOVED = 9;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

std::string FileAround(const std::string& question) {
  std::string xml = "<data>";
  for (int id = 0; id < XmlController::LEVELS_PER_PACK; ++id)
    xml += "<level id=\"" + std::to_string(id) + "\"><move>1</move><question>" + (id ? "1=7" : Escaped(question)) +
           "</question><answer>1=1</answer></level>";
  return xml + "</data>";
}

// The board's way to judge: the sides split at the first equals sign, a second one never well formed, each
// side parsed, then both reduced and compared.
bool JudgedSideBySide(const std::string& equation) {
  const std::size_t equals = equation.find('=');
  const std::string left = equation.substr(0, equals);
  const std::string right = equals == std::string::npos ? "" : equation.substr(equals + 1);
  if (right.find('=') != std::string::npos) return false;
  std::vector<float> numbers1, numbers2;
  std::vector<board::OperatorType> operators1, operators2;
  return board::ParseSide(left, numbers1, operators1) && board::ParseSide(right, numbers2, operators2) &&
         board::SidesEqual(numbers1, operators1, numbers2, operators2);
}

// The level tool's boards one move away are the rows the board would show after that move.
void CheckBoardsOneMoveAway(const std::vector<board::ClusterState>& row) {
  board::ForEachRearrangement(row, 1, board::ReadDigit, [&](const board::Rearrangement& moved) {
    std::vector<board::ClusterState> after = row;
    int vacated = 0, filled = 0;
    for (const board::ClusterChange& change : moved.changes) {
      const board::ClusterState& before = row.at(change.cluster);
      const board::SlotMask movable = board::MovableSlots(before.type);
      Require((change.vacated & ~before.lit) == 0 && (change.filled & before.lit) == 0, "a move from an empty slot or onto a full one");
      Require(((change.vacated | change.filled) & ~movable) == 0, "a fixed stick moved");
      Require(change.lit == ((before.lit & ~change.vacated) | change.filled), "a change that does not add up");
      after[change.cluster].lit = change.lit;
      vacated += std::popcount(static_cast<unsigned>(change.vacated));
      filled += std::popcount(static_cast<unsigned>(change.filled));
    }
    Require(vacated == 1 && filled == 1, "one move that is not one stick taken and one put down");
    Require(board::ReadRow(after) == moved.text, "a rearrangement's text is not how its row reads");
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::LogSink quiet = engine::SetLogSink([](std::string_view) {});
  const std::string input(reinterpret_cast<const char*>(data), size);
  const bool wholeFile = !input.empty() && input[0] == '<';
  TestScene t;
  t.resources.files["Xml/Standard/pack_0.xml"] = wholeFile ? input : FileAround(input);
  auto& loader = t.scene.world().AddChild("Loader").AddComponent<XmlController>();
  loader.Prepare();
  const bool opened = loader.LoadLevels(0);
  Require(loader.levels.size() == (opened ? XmlController::LEVELS_PER_PACK : 0u), "a pack opened in part");
  for (const Level& level : loader.levels) {
    const auto row = board::RowFromQuestion(level.question);
    if (!row) continue;  // logged by the loader and never built
    const std::string readBack = board::ReadRow(*row);
    Require(readBack == level.question, "an untouched row reads back as another question");
    const bool solved = board::IsTrueEquation(readBack);
    Require(JudgedSideBySide(readBack) == solved, "the board's and the tool's judgements of one equation differ");
    const std::size_t equals = readBack.find('=');
    if (equals != std::string::npos && readBack.find('=', equals + 1) != std::string::npos)
      Require(!solved, "an equation with two equals signs is judged true");
    board::IsTrueEquation(level.answer);
    if (!wholeFile && &level == &loader.levels.front() && level.question.size() <= LONGEST_QUESTION_MOVED)
      CheckBoardsOneMoveAway(*row);
  }
  return 0;
}
