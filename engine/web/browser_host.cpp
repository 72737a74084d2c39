// The browser's ways: the page's frame callback paces the frames, and the store's folder is on
// IndexedDB (mounted and loaded by web/pre.js before the game starts).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "engine/headless/script.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/host.h"

namespace engine::sdl {
namespace {

// Frames come with the screen's refresh, taken as 60 a second.
constexpr int REFRESH_RATE = 60;
// At rest a frame comes this often, in milliseconds, or at once when the player does something.
constexpr int REST_MS = 250;

// Every change in the folder is written to IndexedDB too; one tab at a time may write there.
class BrowserDisk : public PosixDisk {
 public:
  std::error_code TakeLock(const std::filesystem::path& folder, std::unique_ptr<Lock>& lock) override {
    // The page loaded the folder and asked the browser for the game's lock before the game started.
    const int state = EM_ASM_INT({
      var store = Module.stickfixStore;
      return store == 'owned' ? 0 : store == 'shared' ? 1 : 2;
    });
    if (state == 1) return std::make_error_code(std::errc::resource_unavailable_try_again);
    if (state == 2) return std::make_error_code(std::errc::io_error);
    return PosixDisk::TakeLock(folder, lock);
  }
  // The page waits for the game's lock in a tab that did not get it, and says when the tab that had it goes.
  bool LockFree(const std::filesystem::path&) override { return EM_ASM_INT({ return Module.stickfixStoreFreed ? 1 : 0; }); }
  std::error_code SyncFolder(const std::filesystem::path& folder) override {
    if (auto error = PosixDisk::SyncFolder(folder)) return error;
    EM_ASM({ Module.stickfixFlush(); });
    return {};
  }
};

struct Browser {
  std::unique_ptr<GameRun> run;
  SafeArea safeAreaCss;  // as the page reads it, in CSS pixels
  bool resting = false;
  int interval = 0;  // refreshes per frame while not resting
  bool shown = false;  // the first frame, whose time the page keeps
} browser;

void Pace(bool rest, int frameRate) {
  const int interval = frameRate > 0 ? std::max(1, REFRESH_RATE / frameRate) : 1;
  if (rest == browser.resting && (rest || interval == browser.interval)) return;
  browser.resting = rest, browser.interval = interval;
  if (rest)
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, REST_MS);
  else
    emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

// The page's insets in the canvas's own pixels, which are CSS pixels times the device's scale.
SafeArea SafeAreaInPixels() {
  double cssWidth = 0, cssHeight = 0;
  int width = 0, height = 0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS ||
      emscripten_get_canvas_element_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS || cssWidth <= 0 ||
      cssHeight <= 0)
    return {};
  const float sx = static_cast<float>(width / cssWidth), sy = static_cast<float>(height / cssHeight);
  const SafeArea& css = browser.safeAreaCss;
  return {css.left * sx, css.top * sy, css.right * sx, css.bottom * sy};
}

void Frame() {
  FrameLoop& loop = browser.run->loop();
  loop.scene().safeArea = SafeAreaInPixels();
  if (const auto status = loop.RunFrame()) {
    emscripten_cancel_main_loop();
    const int exit = browser.run->End(*status);
    browser.run.reset();
    EM_ASM({ Module.stickfixEnded($0); }, exit);
    return;
  }
  Pace(loop.Still(), loop.FrameRate());
  if (!browser.shown) {
    browser.shown = true;
    EM_ASM({ Module.stickfixFirstFrame = performance.now(); });
  }
}

}  // namespace

int RunFrames(std::unique_ptr<GameRun> run, const GameSettings&) {
  browser.run = std::move(run);
  browser.run->loop().scene().focus().WaitForKey();
  emscripten_set_main_loop(Frame, 0, 0);
  Pace(false, browser.run->loop().FrameRate());
  return 0;
}

Disk& StoreDisk() {
  static BrowserDisk disk;
  return disk;
}

bool LeavePage() {
  EM_ASM({ Module.stickfixLeave(); });
  return true;
}

bool OpenShareSheet(const std::string& text) {
  // The sheet answers later; the press that asked for it is what lets the page open it.
  return EM_ASM_INT({
    if (!navigator.share) return 0;
    navigator.share({text: UTF8ToString($0)}).catch(function() {});
    return 1;
  }, text.c_str());
}

void Vibrate(int milliseconds) {
  EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
}

std::vector<std::string> PlayerLanguages() {
  // The browser's list, joined by ':' as LANGUAGE is, copied out in two steps: its length, then its bytes.
  const int size = EM_ASM_INT({
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    Module.stickfixLanguages = wanted.join(":");
    return lengthBytesUTF8(Module.stickfixLanguages) + 1;
  });
  std::string list(static_cast<size_t>(std::clamp(size, 1, 4096)), '\0');
  EM_ASM({ stringToUTF8(Module.stickfixLanguages, $0, $1); }, list.data(), static_cast<int>(list.size()));
  list.resize(list.find('\0'));
  std::vector<std::string> wishes;
  std::istringstream words(list);
  for (std::string one; std::getline(words, one, ':');)
    if (!one.empty()) wishes.push_back(one);
  return wishes;
}

}  // namespace engine::sdl

// The page calls this on any input while the game rests, so the next frame comes at once.
extern "C" EMSCRIPTEN_KEEPALIVE void stickfix_wake() {
  using engine::sdl::browser;
  if (!browser.run || !browser.resting) return;
  browser.resting = false;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, std::max(1, browser.interval));
  // A pause and a resume drop the rest's pending timeout and schedule a frame now.
  emscripten_pause_main_loop();
  emscripten_resume_main_loop();
}

// The page gives the screen's safe-area insets, in CSS pixels, at start and whenever they may change.
extern "C" EMSCRIPTEN_KEEPALIVE void stickfix_set_safe_area(double left, double top, double right, double bottom) {
  auto inset = [](double v) { return v > 0 && v < 1e5 ? static_cast<float>(v) : 0.0f; };
  engine::sdl::browser.safeAreaCss = {inset(left), inset(top), inset(right), inset(bottom)};
  stickfix_wake();
}

// For automation from the page, as a script's @name: where the first shown object of that name is,
// "x y left top width height" in the canvas's pixels (the rectangle a control's touch area), then its text
// if it has one; empty when none shows.
extern "C" EMSCRIPTEN_KEEPALIVE const char* stickfix_find(const char* name) {
  static std::string found;
  found.clear();
  if (!engine::sdl::browser.run) return found.c_str();
  engine::Scene& scene = engine::sdl::browser.run->loop().scene();
  if (const engine::GameObject* object = scene.FindVisible(name)) {
    const engine::Vec2 centre = scene.ScreenCentre(*object);
    const engine::ScreenRect r = scene.ScreenArea(*object);
    found = std::to_string(centre.x) + " " + std::to_string(centre.y);
    for (float v : {r.x, r.y, r.w, r.h}) found += " " + std::to_string(v);
    if (const auto* text = object->GetComponent<engine::Text>()) found += " " + text->text;
  }
  return found.c_str();
}

// For automation from the page, as a script's `controls` step: the window, its safe area, every shown control's
// touch area and every shown text's size, in the canvas's pixels; empty before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* stickfix_controls() {
  static std::string report;
  report = engine::sdl::browser.run ? engine::ControlsReport(engine::sdl::browser.run->loop().scene()) : "";
  return report.c_str();
}
