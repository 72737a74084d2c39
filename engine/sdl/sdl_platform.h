#pragma once
#include "engine/services.h"

namespace engine::sdl {

// Whether something on this machine opens the address's scheme, whatever the letter case of the scheme.
bool HasUrlHandler(const std::string& url);

class SdlPlatform : public Platform {
 public:
  bool OpenUrl(const std::string& url) override;
  void Quit(int status) override { quitRequested = true, exitStatus = status; }
  bool quitRequested = false;
  int exitStatus = 0;
};

}  // namespace engine::sdl
