#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/frame/bench_scene.h"
#include "engine/headless/null_platform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/text_cache.h"
#include "engine/ui.h"

namespace {

std::filesystem::path g_assets;

// A software renderer drawing into a surface the size of a landscape window.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, bench::SCREEN_W, bench::SCREEN_H, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Target() { SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND); }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void EngineFrame(benchmark::State& state) {
  Target target;
  engine::NullAudio audio;
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::SeededRandom random;
  engine::RecordingPlatform platform;
  engine::MemoryResources resources;
  engine::sdl::SceneRenderer renderer(target.renderer, g_assets);
  engine::Scene scene({audio, store, clock, random, platform, resources});
  scene.screenSize = {bench::SCREEN_W, bench::SCREEN_H};
  bench::BuildBenchScene(scene);
  for (auto _ : state) {
    scene.Step(1.0f / 60);
    renderer.Draw(scene);
    SDL_RenderFlush(target.renderer);
  }
  state.counters["sequences"] = scene.sequences().RunningCount();
}

// The floor: the same pictures and texts drawn straight from precomputed places.
void HandWrittenFrame(benchmark::State& state) {
  Target target;
  SDL_Renderer* r = target.renderer;
  const std::string images = (g_assets / "images").string();
  SDL_Texture* stick = IMG_LoadTexture(r, (images + "/stick.png").c_str());
  SDL_Texture* panel = IMG_LoadTexture(r, (images + "/panel.png").c_str());
  SDL_SetTextureBlendMode(stick, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(panel, SDL_BLENDMODE_BLEND);
  const float scale = engine::UiSystem::ScaleFactor({bench::SCREEN_W, bench::SCREEN_H});
  const float ppu = bench::SCREEN_H / (2 * bench::ORTHOGRAPHIC_SIZE);

  const engine::sdl::FontFiles fonts = engine::sdl::FindFonts(g_assets);
  TTF_Font* font = TTF_OpenFont(fonts.regular.string().c_str(), static_cast<int>(std::lround(bench::LABEL_FONT * scale)));
  struct Label {
    SDL_Texture* texture;
    SDL_FRect to;
  };
  std::vector<Label> labels;
  for (int i = 0; i < bench::TEXT_LABELS; ++i) {
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, bench::LabelText(i), {255, 255, 255, 255}, 0);
    const engine::Vec2 at = bench::LabelCorner(i) * scale;
    labels.push_back({SDL_CreateTextureFromSurface(r, s), {std::round(at.x), std::round(at.y), float(s->w), float(s->h)}});
    SDL_FreeSurface(s);
  }
  TTF_CloseFont(font);

  std::vector<float> angles;
  for (int i = 0; i < bench::WORLD_SPRITES; ++i) angles.push_back(bench::StickAngle(i));
  const float w = bench::STICK_SIZE.x * ppu, h = bench::STICK_SIZE.y * ppu;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 26, 31, 89, 255);
    SDL_RenderClear(r);
    SDL_SetTextureColorMod(stick, 255, 255, 255);
    for (int i = 0; i < bench::WORLD_SPRITES; ++i) {
      if (i < bench::SEQUENCES) angles[i] += 1;
      const engine::Vec2 at = bench::StickPosition(i);
      const SDL_FRect to{bench::SCREEN_W / 2 + at.x * ppu - w / 2, bench::SCREEN_H / 2 - at.y * ppu - h / 2, w, h};
      SDL_RenderCopyExF(r, stick, nullptr, &to, -angles[i], nullptr, SDL_FLIP_NONE);
    }
    SDL_SetTextureAlphaMod(panel, 230);
    for (int i = 0; i < bench::UI_IMAGES; ++i) {
      const engine::Vec2 at = bench::TileCorner(i) * scale;
      const SDL_FRect to{at.x, at.y, bench::TILE_SIZE.x * scale, bench::TILE_SIZE.y * scale};
      SDL_RenderCopyF(r, panel, nullptr, &to);
    }
    for (const Label& label : labels) SDL_RenderCopyF(r, label.texture, nullptr, &label.to);
    SDL_RenderFlush(r);
  }
  for (const Label& label : labels) SDL_DestroyTexture(label.texture);
  SDL_DestroyTexture(panel);
  SDL_DestroyTexture(stick);
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(HandWrittenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return 1;
  g_assets = std::filesystem::temp_directory_path() / ("stickfix_frame_bench-" + std::to_string(getpid()));
  bench::WriteImages(g_assets);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(g_assets);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return 0;
}
