/*
 * Opens addresses through the system; Quit only records the request and status in public fields.
 */
#pragma once
#include "engine/services.h"

namespace engine::sdl {

class SdlPlatform : public Platform {
 public:
  bool OpenUrl(const std::string& url) override;
  void Quit(int status) override { quitRequested = true, exitStatus = status; }
  bool quitRequested = false;
  int exitStatus = 0;
};

}  // namespace engine::sdl
