// Any automation script: it is read or refused with the line named, and a script that is read
// plays a few hundred frames of the whole game on the first level without harm.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "app/scene.h"
#include "engine/headless/script.h"
#include "engine/log.h"
#include "tests/support/test_scene.h"

namespace {

constexpr int FRAMES_PLAYED = 300;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

std::string ShippedPack() {
  std::ifstream in(STICKFIX_ASSETS_DIR "/Xml/Standard/pack_0.xml", std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  Require(!text.empty(), "the shipped first pack cannot be read");
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::LogSink quiet = engine::SetLogSink([](std::string_view) {});
  static const std::string pack = ShippedPack();
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = engine::ScriptPlayer::Parse(text);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    Require(error->rfind("script line ", 0) == 0, "a refusal that names no line");
    return 0;
  }
  auto& player = std::get<engine::ScriptPlayer>(parsed);
  TestScene t;
  t.resources.files["Xml/Standard/pack_0.xml"] = pack;
  app::BuildScene(t.scene, app::LevelChoice{1, 1});
  for (int frame = 0; frame < FRAMES_PLAYED && !t.platform.quitRequested; ++frame) {
    const auto step = player.BeforeFrame(t.scene);
    if (step.quit || !step.error.empty()) break;
    t.scene.Step(TestScene::FRAME);
  }
  return 0;
}
