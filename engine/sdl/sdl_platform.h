#pragma once
#include "engine/services.h"

namespace engine::sdl {

class SdlPlatform : public Platform {
 public:
  bool OpenUrl(const std::string& url) override;
  void Quit() override { quitRequested = true; }
  bool quitRequested = false;
};

}  // namespace engine::sdl
