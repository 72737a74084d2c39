#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/disk.h"
#include "engine/sdl/game.h"

namespace engine::sdl {

class FrameLoop;

// A game ready to play, owning everything its frames reach.
class GameRun {
 public:
  virtual ~GameRun() = default;
  virtual FrameLoop& loop() = 0;
  // After the last frame: what the run leaves behind, and its exit status.
  virtual int End(int status) = 0;
};

// What the desktop and the browser each do their own way (desktop_host.cpp, engine/web/browser_host.cpp).

// Plays the run's frames at the platform's pace until one is the last. The desktop returns the run's
// exit status; the browser hands the frames to its own frame callback and returns at once.
int RunFrames(std::unique_ptr<GameRun> run, const GameSettings& settings);
// The disk under the store's folder.
Disk& StoreDisk();
// A player's quit, the platform's way: false where it ends the run (the desktop). The browser leaves the
// game's page instead, back in its history, and the run goes on (with nowhere to go back to, the title stays).
bool LeavePage();
// Opens the system's share sheet with `text` where the platform has one (a phone's browser); false elsewhere.
bool OpenShareSheet(const std::string& text);
// A short shake where the device has a motor for it.
void Vibrate(int milliseconds);
// The player's languages, most wanted first: the locale's on the desktop, the browser's own in a page.
std::vector<std::string> PlayerLanguages();

}  // namespace engine::sdl
