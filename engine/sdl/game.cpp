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
#include "engine/sdl/host.h"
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
  // SDL hands over a string that must be freed with SDL_free, so the path takes its copy first.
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
    clock.date = settings.date;
    if (dataFolder)
      store = std::make_unique<FileStore>(*dataFolder, StoreDisk());
    else
      store = std::make_unique<MemoryStore>("there is no folder to keep it in");
  }
  Platforms platforms() { return Platforms{audio, *store, clock, random, platform, resources}; }
};

// Everything one run holds, made in order and let go in reverse.
class Run : public GameRun {
 public:
  Run(const GameSettings& settings, std::optional<ScriptPlayer> script)
      : settings_(settings), script_(std::move(script)) {}

  // False, having said why, when the game cannot start.
  bool Start(const std::function<void(Scene&)>& build) {
    if (!sdl_.ok()) return false;
    dataFolder_ = DataFolder(settings_.dataDir);
    if (!dataFolder_) Log(std::string("no per-user data folder (") + SDL_GetError() + "); progress will not be kept");
    // Automated runs keep to their flags, so they repeat whatever the player did last.
    remember_ = dataFolder_ && !settings_.automated();
    WindowShape shape{settings_.width, settings_.height, settings_.fullscreen};
    std::optional<WindowShape> last;
    if (remember_ && !settings_.shapeGiven) last = LoadWindowShape(*dataFolder_, DisplaySize());
    if (last) shape = *last;
    // The sound device is opened beside the first frame, and closed after the window has gone.
    services_.emplace(settings_, dataFolder_);
    window_ = GameWindow::Open(shape, settings_.renderer, settings_.assets);
    if (!window_) return false;
#ifndef __EMSCRIPTEN__  // a page's size is the browser's
    // The usual first size, on a player's screen, fits that screen with its frame.
    if (!last && !settings_.shapeGiven && !settings_.automated()) window_->FitUsableArea();
#endif

    renderer_.emplace(window_->renderer(), settings_.assets);
    scene_.emplace(services_->platforms());
    scene_->screenSize = window_->OutputSize();
    scene_->safeArea = settings_.safeArea;
    build(*scene_);
    loop_.emplace(settings_, *window_, *scene_, *renderer_, services_->platform, services_->audio,
                  script_ ? &*script_ : nullptr);
    return true;
  }

  FrameLoop& loop() override { return *loop_; }

  // A run that ends with any other status than 0 leaves the shape saved earlier as it was.
  int End(int status) override {
    if (remember_ && status == 0) SaveWindowShape(*dataFolder_, window_->shape());
    return status;
  }

 private:
  // A copy, since the caller's settings may be gone while a browser still plays the frames.
  const GameSettings settings_;
  std::optional<ScriptPlayer> script_;
  // Declared ahead of the services, window and renderer so that it outlives them all.
  SdlLibraries sdl_;
  std::optional<std::filesystem::path> dataFolder_;
  bool remember_ = false;
  std::optional<Services> services_;
  std::unique_ptr<GameWindow> window_;
  std::optional<SceneRenderer> renderer_;
  std::optional<Scene> scene_;
  std::optional<FrameLoop> loop_;
};

}  // namespace

int RunGame(const GameSettings& settings, const std::function<void(Scene&)>& build) {
  std::optional<ScriptPlayer> script;
  if (settings.script) {
    // The script is read before anything is opened, so a bad one ends the program with 2 and no
    // window appears.
    auto loaded = ScriptPlayer::Load(*settings.script);
    if (auto* error = std::get_if<std::string>(&loaded)) {
      std::cerr << *error << "\n";
      return 2;
    }
    script.emplace(std::move(std::get<ScriptPlayer>(loaded)));
  }
  auto run = std::make_unique<Run>(settings, std::move(script));
  if (!run->Start(build)) return 1;
  return RunFrames(std::move(run), settings);
}

}  // namespace engine::sdl
