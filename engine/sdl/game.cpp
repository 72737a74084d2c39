#include "engine/sdl/game.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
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
#include "engine/sdl/window_memory.h"

namespace engine::sdl {
namespace {

// A picture unchanged for this many frames, with no sequence running, lets the loop rest...
constexpr long FRAMES_BEFORE_REST = 15;
// ...waiting this long for input between frames; clock-driven texts still move each second.
constexpr Uint32 REST_MS = 250;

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

// True when an OpenGL renderer draws through a software rasteriser, which costs more than SDL's
// own software renderer for the same picture.
bool HeadlessDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name == "dummy" || name == "offscreen";
}

bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
  if (!name) return false;
  const std::string_view gl = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
    if (gl.find(soft) != std::string_view::npos) return true;
  return false;
}

// Linux lists every graphics processor that OpenGL could draw with under /dev/dri; without one,
// OpenGL can only be a software rasteriser, which is not worth loading at all.
bool NoGraphicsDevice() {
#ifdef __linux__
  std::error_code error;
  return std::filesystem::is_empty("/dev/dri", error) || error;
#else
  return false;
#endif
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  // The window's own framebuffer, not one kept in an OpenGL texture; a video driver without one of
  // its own gets SDL's usual choice.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return renderer;
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice choice) {
  // The headless drivers' GL paths are unreliable.
  if (choice == RendererChoice::SOFTWARE ||
      (choice == RendererChoice::AUTOMATIC && (HeadlessDriver() || NoGraphicsDevice())))
    return CreateSoftwareRenderer(window);
  SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (accelerated && choice == RendererChoice::AUTOMATIC && RasterisesInSoftware(accelerated)) {
    SDL_DestroyRenderer(accelerated);
    accelerated = nullptr;
  } else if (!accelerated && choice == RendererChoice::ACCELERATED) {
    Log(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  }
  return accelerated ? accelerated : CreateSoftwareRenderer(window);
}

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

void SetIcon(SDL_Window* window, const std::filesystem::path& assets) {
  const std::filesystem::path file = assets / "images" / "icon.png";
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  if (SDL_Surface* icon = IMG_Load(file.string().c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

// The frame loop's pace: frames on a fixed schedule of whole periods, so the rate holds to the
// millisecond fractions a single wait cannot give, and the thread sleeps in between.
class Pacer {
 public:
  // Under the headless drivers no input can wake a wait, and SDL would poll for it every millisecond.
  Pacer(double frequency, bool headless) : frequency_(frequency), headless_(headless) {}
  void WaitForNextFrame(int frameRate) {
    const double period = 1.0 / frameRate, now = Now();
    deadline_ = deadline_ == 0 ? now + period : deadline_ + period;
    if (deadline_ < now - period) deadline_ = now + period;  // fell behind: start a new schedule
    const double wait = deadline_ - now;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
  }
  // Sleeps until the player does something, or for at most `ms`; the schedule then starts afresh.
  void Rest(Uint32 ms) {
    if (headless_)
      SDL_Delay(ms);
    else
      SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    deadline_ = 0;
  }

 private:
  double Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }
  double frequency_;
  bool headless_;
  double deadline_ = 0;
};

std::unique_ptr<KeyValueStore> OpenStore(const std::optional<std::filesystem::path>& folder) {
  if (folder) return std::make_unique<FileStore>(*folder);
  Log(std::string("no per-user data folder (") + SDL_GetError() + "); progress will not be kept");
  return std::make_unique<MemoryStore>("there is no folder to keep it in");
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
  const std::optional<std::filesystem::path> dataFolder = DataFolder(settings.dataDir);
  if (!dataFolder) Log(std::string("no per-user data folder (") + SDL_GetError() + "); progress will not be kept");
  // Automated runs keep to their flags, so they repeat whatever the player did last.
  const bool remember = dataFolder && !settings.automated();
  WindowShape shape{settings.width, settings.height, settings.fullscreen};
  if (remember && !settings.shapeGiven)
    if (auto last = LoadWindowShape(*dataFolder, DisplaySize())) shape = *last;

  Window w;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (shape.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w.window = SDL_CreateWindow("stickfix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width,
                              shape.height, flags);
  if (w.window) w.renderer = CreateRenderer(w.window, settings.renderer);
  if (!w.renderer) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SetIcon(w.window, settings.assets);

  std::unique_ptr<MixerAudio> mixer = MixerAudio::Open(settings.assets / "sounds");
  MixerAudio* music = mixer.get();
  std::unique_ptr<AudioDevice> audio = std::move(mixer);
  if (!audio) audio = std::make_unique<NullAudio>();
  std::unique_ptr<KeyValueStore> store = OpenStore(dataFolder);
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

  auto leave = [&](int status) {
    if (remember) SaveWindowShape(*dataFolder, shape);
    return status;
  };
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Pacer pacer(frequency, HeadlessDriver());
  Uint64 last = SDL_GetPerformanceCounter();
  bool minimised = false;
  long stillFrames = 0;
  for (long frame = 1;; ++frame) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const WindowNews news = events.Pump(scene.input(), w.window, w.renderer, !script);
    const bool closed = news.closed;
    if (news.minimised) {
      minimised = *news.minimised;
      if (music) music->Pause(minimised);
    }
    if (!(SDL_GetWindowFlags(w.window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
      SDL_GetWindowSize(w.window, &shape.width, &shape.height);
    measureScreen();

    ScriptPlayer::Frame scripted;
    if (script) {
      scripted = script->BeforeFrame(scene);
      if (!scripted.error.empty()) {
        std::cerr << settings.script->string() << ": " << scripted.error << "\n";
        return 1;
      }
      if (scripted.resize) {
        SDL_SetWindowSize(w.window, static_cast<int>(scripted.resize->x), static_cast<int>(scripted.resize->y));
        measureScreen();
      }
    }
    if (AsksFullScreenSwitch(scene.input())) {
      shape.fullscreen = !(SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
      SDL_SetWindowFullscreen(w.window, shape.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    const float dt = FrameTime(settings, frame, static_cast<float>(static_cast<double>(frameStart - last) / frequency));
    last = frameStart;
    scene.Step(dt);

    const bool lastFrame = closed || platform.quitRequested || (settings.frames && frame >= *settings.frames) ||
                           (script && (scripted.quit || script->finished()));
    const bool screenshot = !scripted.screenshots.empty() || (lastFrame && settings.screenshot);
    // Only a changed picture is drawn; a screenshot reads back a freshly drawn one.
    if (news.redraw) renderer.Invalidate();
    const bool changed = renderer.Prepare(scene);
    const bool draw = screenshot || (changed && !minimised);
    if (draw) renderer.Render();
    stillFrames = changed ? 0 : stillFrames + 1;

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
    if (draw) SDL_RenderPresent(w.renderer);
    if (lastFrame) return leave(0);

    if (!settings.automated() && scene.targetFrameRate > 0) {
      pacer.WaitForNextFrame(scene.targetFrameRate);
      if (stillFrames >= FRAMES_BEFORE_REST && scene.sequences().RunningCount() == 0) pacer.Rest(REST_MS);
    }
  }
}

}  // namespace engine::sdl
