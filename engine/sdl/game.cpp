#include "engine/sdl/game.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string_view>

#include "engine/headless/null_platform.h"
#include "engine/headless/script.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sdl/event_pump.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_platform.h"

namespace engine::sdl {
namespace {

struct SdlLibraries {
  bool ok = false;
  SdlLibraries() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
      return;
    }
    if (TTF_Init() != 0) Log(std::string("no text: ") + TTF_GetError());
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) Log(std::string("no PNG support: ") + IMG_GetError());
    ok = true;
  }
  ~SdlLibraries() {
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
  }
};

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

// The software renderer under the headless drivers, whose GL paths are unreliable; elsewhere an
// accelerated one with vsync when the machine has it.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (name != "dummy" && name != "offscreen")
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
      return r;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<KeyValueStore> OpenStore(const std::optional<std::filesystem::path>& dataDir) {
  if (dataDir) return std::make_unique<FileStore>(*dataDir);
  if (char* pref = SDL_GetPrefPath("stickfix", "stickfix")) {
    std::filesystem::path folder = pref;
    SDL_free(pref);
    return std::make_unique<FileStore>(folder);
  }
  Log(std::string("no per-user data folder (") + SDL_GetError() + "); progress will not be kept");
  return std::make_unique<MemoryStore>();
}

unsigned ClockSeed() {
  return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                               std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int RunGame(const GameSettings& settings, const std::function<void(Scene&)>& build) {
  std::optional<ScriptPlayer> script;
  if (settings.script) {
    auto loaded = ScriptPlayer::Load(*settings.script);
    if (auto* error = std::get_if<std::string>(&loaded)) {
      std::cerr << *error << "\n";
      return 2;
    }
    script.emplace(std::move(std::get<ScriptPlayer>(loaded)));
  }

  SdlLibraries sdl;
  if (!sdl.ok) return 1;
  Window w;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w.window = SDL_CreateWindow("stickfix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
  if (w.window) w.renderer = CreateRenderer(w.window);
  if (!w.renderer) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }

  std::unique_ptr<AudioDevice> audio = MixerAudio::Open(settings.assets / "sounds");
  if (!audio) audio = std::make_unique<NullAudio>();
  std::unique_ptr<KeyValueStore> store = OpenStore(settings.dataDir);
  SystemClock clock;
  SeededRandom random(settings.seed ? *settings.seed : settings.automated() ? 1 : ClockSeed());
  SdlPlatform platform;
  FolderResources resources(settings.assets);
  SceneRenderer renderer(w.renderer, settings.assets);
  EventPump events;

  Scene scene(Platforms{*audio, *store, clock, random, platform, resources});
  auto measureScreen = [&] {
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(w.renderer, &outputW, &outputH);
    scene.screenSize = {static_cast<float>(outputW), static_cast<float>(outputH)};
  };
  measureScreen();
  build(scene);

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (long frame = 1;; ++frame) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const bool closed = events.Pump(scene.input(), w.window, w.renderer, !script);
    measureScreen();

    ScriptPlayer::Frame scripted;
    if (script) {
      scripted = script->BeforeFrame(scene);
      if (!scripted.error.empty()) {
        std::cerr << settings.script->string() << ": " << scripted.error << "\n";
        return 1;
      }
    }

    const float dt = FrameTime(settings, frame, static_cast<float>(static_cast<double>(frameStart - last) / frequency));
    last = frameStart;
    scene.Step(dt);
    renderer.Draw(scene);

    const bool lastFrame = closed || platform.quitRequested || (settings.frames && frame >= *settings.frames) ||
                           (script && (scripted.quit || script->finished()));
    for (const auto& file : scripted.screenshots)
      if (std::string error = SaveScreenshot(w.renderer, file); !error.empty()) {
        std::cerr << error << "\n";
        return 1;
      }
    if (lastFrame && settings.screenshot)
      if (std::string error = SaveScreenshot(w.renderer, *settings.screenshot); !error.empty()) {
        std::cerr << error << "\n";
        return 1;
      }
    SDL_RenderPresent(w.renderer);
    if (lastFrame) return 0;

    if (!settings.automated() && scene.targetFrameRate > 0) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
      const double wait = 1.0 / scene.targetFrameRate - spent;
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
  }
}

}  // namespace engine::sdl
