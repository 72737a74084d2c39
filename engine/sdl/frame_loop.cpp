#include "engine/sdl/frame_loop.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/headless/script.h"
#include "engine/scene.h"
#include "engine/sdl/late_audio.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

// A picture unchanged for this many frames, with no sequence running, lets the loop rest.
constexpr long FRAMES_BEFORE_REST = 15;

// One line a drawn text: "text NAME X Y W H LINES_W LINES_H TEXT", its box and its lines' size in window
// pixels, then the text with its line breaks written \n.
std::string TextsReport(const std::vector<DrawList::ShownText>& texts) {
  std::ostringstream out;
  for (const auto& t : texts) {
    std::string shown;
    for (char c : t.text->text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    out << "text " << t.element->name << " " << t.box.x << " " << t.box.y << " " << t.box.w << " " << t.box.h << " " << t.width
        << " " << t.height << " " << shown << "\n";
  }
  return out.str();
}

}  // namespace

FrameLoop::FrameLoop(const GameSettings& settings, GameWindow& window, Scene& scene, SceneRenderer& renderer,
                     SdlPlatform& platform, LateAudio& audio, ScriptPlayer* script)
    : settings_(settings),
      window_(window),
      scene_(scene),
      renderer_(renderer),
      platform_(platform),
      audio_(audio),
      script_(script),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()) {}

void FrameLoop::MeasureScreen() {
  window_.KeepWithinLimit();
  const Vec2 pixels = window_.OutputSize();
  // A full screen beyond the limit is drawn in its top left part.
  scene_.screenSize = {std::min(pixels.x, static_cast<float>(MAX_SCREEN_SIDE)),
                       std::min(pixels.y, static_cast<float>(MAX_SCREEN_SIDE))};
}

bool FrameLoop::FollowWindow(const WindowNews& news) {
  scene_.windowAway = news.away;
  // Holds a value only when an event reported the state, so the sound is not paused or resumed
  // anew each frame.
  if (news.minimised) {
    minimised_ = *news.minimised;
    audio_.Pause(minimised_);
  }
  window_.FollowSize();
  MeasureScreen();
  return news.closed;
}

std::optional<int> FrameLoop::RunFrame() {
  // The sound device is taken only after the first frame is shown.
  if (++frame_ > 1) audio_.Attach();
  const Uint64 frameStart = SDL_GetPerformanceCounter();
  const WindowNews news = events_.Pump(scene_.input(), window_.window(), window_.renderer(), !script_);
  const bool closed = FollowWindow(news);

  ScriptPlayer::Frame scripted;
  if (script_) {
    scripted = script_->BeforeFrame(scene_);
    if (!scripted.error.empty()) {
      std::cerr << settings_.script->string() << ": " << scripted.error << "\n";
      return 1;
    }
    if (scripted.resize) {
      SDL_SetWindowSize(window_.window(), static_cast<int>(scripted.resize->x), static_cast<int>(scripted.resize->y));
      MeasureScreen();
    }
  }
  if (scene_.input().Take(Action::FULL_SCREEN)) window_.ToggleFullscreen();

  const double measured = static_cast<double>(frameStart - last_) / frequency_;
  last_ = frameStart;
  scene_.Step(FrameTime(settings_, frame_, static_cast<float>(measured)));

  const bool lastFrame = closed || platform_.quitRequested || (settings_.frames && frame_ >= *settings_.frames) ||
                         (script_ && (scripted.quit || script_->finished()));
  std::vector<std::filesystem::path> screenshots(scripted.screenshots.begin(), scripted.screenshots.end());
  if (lastFrame && settings_.screenshot) screenshots.push_back(*settings_.screenshot);
  // Only a changed picture is drawn; a screenshot reads back a freshly drawn one.
  if (news.redraw) renderer_.Invalidate();
  const bool changed = renderer_.Prepare(scene_);
  const bool draw = !screenshots.empty() || (changed && !minimised_);
  if (draw) renderer_.Render();
  stillFrames_ = changed ? 0 : stillFrames_ + 1;

  if (!WriteScreenshots(screenshots)) return 1;
  for (const auto& file : scripted.controls)
    if (!(std::ofstream(file) << ControlsReport(scene_))) {
      std::cerr << "cannot write " << file << "\n";
      return 1;
    }
  for (const auto& file : scripted.texts)
    if (!(std::ofstream(file) << TextsReport(renderer_.shownTexts()))) {
      std::cerr << "cannot write " << file << "\n";
      return 1;
    }
  if (draw) renderer_.Present();
  if (lastFrame) return platform_.exitStatus;
  return std::nullopt;
}

int FrameLoop::FrameRate() const { return scene_.targetFrameRate; }

bool FrameLoop::Still() const {
  return stillFrames_ >= FRAMES_BEFORE_REST && scene_.sequences().RunningCount() == 0;
}

bool FrameLoop::WriteScreenshots(const std::vector<std::filesystem::path>& files) const {
  // The first failure stops the rest, and RunFrame then ends the run with status 1.
  for (const auto& file : files)
    if (std::string error = SaveScreenshot(window_.renderer(), file); !error.empty()) {
      std::cerr << error << "\n";
      return false;
    }
  return true;
}

}  // namespace engine::sdl
