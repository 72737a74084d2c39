#include "engine/sdl/game.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/headless/null_platform.h"
#include "engine/headless/script.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/late_audio.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window.h"
#include "engine/sdl/window_memory.h"

namespace engine::sdl {
namespace {

std::optional<std::filesystem::path> DataFolder(const std::optional<std::filesystem::path>& dataDir) {
  if (dataDir) return dataDir;
  // An empty XDG_DATA_HOME means unset; SDL would take it as the root folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !*xdg) unsetenv("XDG_DATA_HOME");
  char* pref = SDL_GetPrefPath("stickfix", "stickfix");
  if (!pref) return std::nullopt;
  std::filesystem::path folder = pref;
  SDL_free(pref);
  return folder;
}

unsigned ClockSeed() {
  return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                               std::chrono::system_clock::now().time_since_epoch().count());
}

// What the scene reaches the machine through: sound, the store, the clock, chance, the system, files.
struct Services {
  LateAudio audio;
  std::unique_ptr<KeyValueStore> store;
  SystemClock clock;
  SeededRandom random;
  SdlPlatform platform;
  FolderResources resources;

  Services(const GameSettings& settings, const std::optional<std::filesystem::path>& dataFolder)
      : audio(settings.assets / "sounds"),
        random(settings.seed ? *settings.seed : settings.automated() ? 1 : ClockSeed()),
        resources(settings.assets) {
    audio.Open();
    if (dataFolder)
      store = std::make_unique<FileStore>(*dataFolder);
    else
      store = std::make_unique<MemoryStore>("there is no folder to keep it in");
  }
  Platforms platforms() { return Platforms{audio, *store, clock, random, platform, resources}; }
};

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
  if (!sdl.ok()) return 1;
  const std::optional<std::filesystem::path> dataFolder = DataFolder(settings.dataDir);
  if (!dataFolder) Log(std::string("no per-user data folder (") + SDL_GetError() + "); progress will not be kept");
  // Automated runs keep to their flags, so they repeat whatever the player did last.
  const bool remember = dataFolder && !settings.automated();
  WindowShape shape{settings.width, settings.height, settings.fullscreen};
  if (remember && !settings.shapeGiven)
    if (auto last = LoadWindowShape(*dataFolder, DisplaySize())) shape = *last;
  // The sound device is opened beside the first frame, and closed after the window has gone.
  Services services(settings, dataFolder);
  const std::unique_ptr<GameWindow> window = GameWindow::Open(shape, settings.renderer, settings.assets);
  if (!window) return 1;

  SceneRenderer renderer(window->renderer(), settings.assets);
  Scene scene(services.platforms());
  scene.screenSize = window->OutputSize();
  build(scene);

  FrameLoop loop(settings, *window, scene, renderer, services.platform, services.audio,
                 script ? &*script : nullptr);
  const int status = RunFrames(loop, settings);
  if (remember && status == 0) SaveWindowShape(*dataFolder, window->shape());
  return status;
}

}  // namespace engine::sdl
