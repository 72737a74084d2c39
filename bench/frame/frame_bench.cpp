// One frame of the game's own screens, in a window's own pixel format on SDL's software
// renderer, against a hand-written loop drawing the same frame the plain way.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/frame/frame_writer.h"
#include "bench/frame/naive_frame.h"
#include "bench/frame/real_scene.h"
#include "engine/sdl/scene_renderer.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;

struct Window {
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, WIDTH, HEIGHT, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ~Window() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
};

std::optional<app::LevelChoice> Screen(const benchmark::State& state) {
  if (state.range(0) == 0) return std::nullopt;
  return bench::LongestLevel(bench::GameAssets());
}

std::string BoardName() {
  size_t characters = 0;
  const app::LevelChoice level = bench::LongestLevel(bench::GameAssets(), &characters);
  return "board " + std::to_string(level.pack) + ":" + std::to_string(level.level) + ", " +
         std::to_string(characters) + " characters";
}

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "title" : BoardName()); }

// A frame drawn whole, as after a resize: the scene steps, lists and draws everything.
void GameWholeFrame(benchmark::State& state) {
  Window w;
  bench::RealScene real(bench::GameAssets(), Screen(state), {WIDTH, HEIGHT});
  engine::sdl::SceneRenderer renderer(w.renderer, bench::GameAssets());
  for (auto _ : state) {
    real.scene.Step(1.0f / 30);
    renderer.Invalidate();
    renderer.Prepare(real.scene);
    renderer.Render();
    SDL_RenderPresent(w.renderer);
  }
  Label(state);
}

// A frame while a stick is dragged across the board: only what moved is drawn again.
void GameDraggedFrame(benchmark::State& state) {
  Window w;
  bench::RealScene real(bench::GameAssets(), bench::LongestLevel(bench::GameAssets()), {WIDTH, HEIGHT});
  engine::sdl::SceneRenderer renderer(w.renderer, bench::GameAssets());
  engine::Input& input = real.scene.input();
  input.pointerPosition = bench::MovableStick(real.scene);
  input.pointerWentDown = input.pointerHeld = true;
  real.scene.Step(1.0f / 30);
  renderer.Draw(real.scene);
  long frame = 0;
  for (auto _ : state) {
    // Back and forth below the equation, a few pixels a frame.
    const float along = static_cast<float>(frame++ % 200);
    input.pointerPosition = {300 + 3 * std::abs(along - 100), 520};
    real.scene.Step(1.0f / 30);
    if (!renderer.Prepare(real.scene)) state.SkipWithError("the dragged stick did not move");
    renderer.Render();
    SDL_RenderPresent(w.renderer);
  }
  state.SetLabel(BoardName());
}

// A frame of a still screen: the scene steps and lists, and nothing needs drawing.
void GameStillFrame(benchmark::State& state) {
  Window w;
  bench::RealScene real(bench::GameAssets(), Screen(state), {WIDTH, HEIGHT});
  engine::sdl::SceneRenderer renderer(w.renderer, bench::GameAssets());
  renderer.Draw(real.scene);
  for (auto _ : state) {
    real.scene.Step(1.0f / 30);
    if (renderer.Prepare(real.scene)) state.SkipWithError("a still screen changed");
  }
  Label(state);
}

// A frame of the title as the game runs it: its idle animations move, and what they changed is drawn.
void GameTitleFrame(benchmark::State& state) {
  Window w;
  bench::RealScene real(bench::GameAssets(), std::nullopt, {WIDTH, HEIGHT});
  engine::sdl::SceneRenderer renderer(w.renderer, bench::GameAssets());
  for (auto _ : state) {
    real.scene.Step(1.0f / 30);
    if (renderer.Prepare(real.scene)) {
      renderer.Render();
      SDL_RenderPresent(w.renderer);
    }
  }
  state.SetLabel("title");
}

void NaiveFrame(benchmark::State& state) {
  Window w;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("stickfix_frame_bench-" + std::to_string(getpid()) + ".frame");
  {
    bench::RealScene real(bench::GameAssets(), Screen(state), {WIDTH, HEIGHT});
    engine::sdl::SceneRenderer renderer(w.renderer, bench::GameAssets());
    renderer.Prepare(real.scene);
    bench::WriteFrame(renderer, WIDTH, HEIGHT, file);
  }
  bench::NaiveFrame frame(w.renderer, file.string());
  std::filesystem::remove(file);
  if (!frame.error().empty()) return state.SkipWithError(frame.error().c_str());
  for (auto _ : state) {
    frame.Draw();
    SDL_RenderPresent(w.renderer);
  }
  Label(state);
}

BENCHMARK(GameWholeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameDraggedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameStillFrame)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameTitleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(NaiveFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return 0;
}
