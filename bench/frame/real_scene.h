#pragma once
#include <filesystem>
#include <optional>

#include "app/scene.h"
#include "engine/headless/null_platform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/store.h"

namespace bench {

// The game's own scene on silent platforms, with the shipped levels, settled on a screen.
struct RealScene {
  RealScene(const std::filesystem::path& assets, std::optional<app::LevelChoice> level, engine::Vec2 screen);

  engine::NullAudio audio;
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::SeededRandom random{1};
  engine::RecordingPlatform platform;
  engine::FolderResources resources;
  engine::Scene scene;
};

// The shipped assets, as the game finds them without flags.
std::filesystem::path GameAssets();

inline constexpr int SETTLE_FRAMES = 60;  // every slide-in has ended by then

// The first shipped level with the longest question, the busiest board there is, and its length.
app::LevelChoice LongestLevel(const std::filesystem::path& assets, size_t* characters = nullptr);
// Where the first movable stick lies on the screen.
engine::Vec2 MovableStick(const engine::Scene& scene);

}  // namespace bench
