#pragma once
#include <filesystem>

#include "engine/math.h"

namespace engine {
class Scene;
}

namespace bench {

// The frame both loops draw, in numbers they share.
inline constexpr int WORLD_SPRITES = 200, UI_IMAGES = 150, TEXT_LABELS = 30, SEQUENCES = 20;
inline constexpr int SCREEN_W = 1280, SCREEN_H = 720;
inline constexpr float ORTHOGRAPHIC_SIZE = 5;
inline constexpr engine::Vec2 STICK_SIZE{0.12f, 0.8f};  // world units
inline constexpr engine::Vec2 TILE_SIZE{110, 70};         // reference units
inline constexpr float LABEL_FONT = 40;

engine::Vec2 StickPosition(int i);  // world units
float StickAngle(int i);            // degrees at frame 0
engine::Vec2 TileCorner(int i);     // reference units from the top left
engine::Vec2 LabelCorner(int i);
const char* LabelText(int i);

// Writes the pictures the frame uses into <folder>/images.
void WriteImages(const std::filesystem::path& folder);
// Fills an empty scene with the frame's objects; SEQUENCES of the sticks turn one degree a frame.
void BuildBenchScene(engine::Scene& scene);

}  // namespace bench
