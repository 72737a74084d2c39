#pragma once
#include "engine/services.h"

namespace engine::sdl {

// Whether something on this machine opens the address's scheme, whatever the letter case of the scheme.
bool HasUrlHandler(const std::string& url);

class SdlPlatform : public Platform {
 public:
  bool OpenUrl(const std::string& url) override;
  // A player's quit (status 0) in a browser leaves the page instead, and the run goes on.
  void Quit(int status) override;
  void Vibrate(int milliseconds) override;
  bool Share(const std::string& text) override;
  bool quitRequested = false;
  int exitStatus = 0;
};

}  // namespace engine::sdl
