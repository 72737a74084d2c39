// A level file of any content: the loader opens all 100 levels or none, and every level it opens
// builds a row that reads back as its question and is judged without harm.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/equation.h"
#include "board/row.h"
#include "data/xml_controller.h"
#include "engine/log.h"
#include "tests/support/test_scene.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::LogSink quiet = engine::SetLogSink([](std::string_view) {});
  TestScene t;
  t.resources.files["Xml/Standard/pack_0.xml"] = std::string(reinterpret_cast<const char*>(data), size);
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
    Require(board::IsTrueEquation(readBack) == solved, "the same equation judged two ways");
    const std::size_t equals = readBack.find('=');
    if (equals != std::string::npos && readBack.find('=', equals + 1) != std::string::npos)
      Require(!solved, "an equation with two equals signs is judged true");
    board::IsTrueEquation(level.answer);
  }
  return 0;
}
