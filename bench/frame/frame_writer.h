#pragma once
#include <filesystem>
#include <string>

namespace engine::sdl {
class SceneRenderer;
}

namespace bench {

// Writes the frame a renderer last prepared as plain drawing steps, so a loop that knows nothing
// of the engine can draw the same picture from the same files:
//   window W H
//   clear R G B
//   fill X Y W H R G B A
//   picture FILE SX SY SW SH X Y W H ANGLE FLIP R G B A   (SW 0: the whole picture; FILE - : white)
//   text FONT SIZE WRAP ALIGN X Y R G B A <the text, to the end of the line>
//   clip X Y W H          (W -1: none)
// Colours are 0-255 with opacity already multiplied in; angles are degrees clockwise.
std::string DescribeFrame(const engine::sdl::SceneRenderer& renderer, int width, int height);
bool WriteFrame(const engine::sdl::SceneRenderer& renderer, int width, int height, const std::filesystem::path& file);

}  // namespace bench
