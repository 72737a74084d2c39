/*
 * Turns the item list of a prepared SceneRenderer into text, one drawing step a line, in the order
 * of the list. DescribeFrame sorts items by texture: none makes a fill, one known to the text
 * cache makes a text step, and another makes one or more pictures. Clipping is running state,
 * written only when it changes. WriteFrame stores the result in a file. Prepare must have run
 * first, since the items are only read here.
 */
#include "bench/frame/frame_writer.h"

#include <fstream>
#include <sstream>

#include "engine/sdl/scene_renderer.h"

namespace bench {

std::string DescribeFrame(const engine::sdl::SceneRenderer& renderer, int width, int height) {
  using engine::sdl::DrawItem;
  std::ostringstream out;
  out << "window " << width << " " << height << "\n";
  const engine::Color c = renderer.clearColour();
  // Clamps before scaling, so 0.35 becomes 89 and 1.2 stays at 255.
  auto byte = [](float unit) { return static_cast<int>(std::lround(engine::Clamp01(unit) * 255)); };
  out << "clear " << byte(c.r) << " " << byte(c.g) << " " << byte(c.b) << "\n";
  // Starts as "no clip", which is also how the reader starts, so an unclipped frame needs no clip
  // line.
  int clipW = -1, clipX = 0, clipY = 0, clipH = -1;
  for (const DrawItem& item : renderer.items()) {
    if (item.clipW != clipW || item.clipX != clipX || item.clipY != clipY || item.clipH != clipH) {
      clipX = item.clipX, clipY = item.clipY, clipW = item.clipW, clipH = item.clipH;
      out << "clip " << clipX << " " << clipY << " " << clipW << " " << clipH << "\n";
    }
    // Adding 127 rounds to the nearest value: 150 faded by 100 is 58.8 and gives 59, where plain
    // division would give 58.
    const int alpha = (item.a * item.fade + 127) / 255;
    const std::string colour = std::to_string(item.r) + " " + std::to_string(item.g) + " " + std::to_string(item.b) +
                               " " + std::to_string(alpha);
    if (!item.texture) {
      out << "fill " << item.x << " " << item.y << " " << item.w << " " << item.h << " " << colour << "\n";
      continue;
    }
    if (const auto* text = renderer.texts().Describe(item.texture)) {
      const auto& [words, size, bold, wrap, align] = *text;
      const auto& fonts = renderer.texts().files();
      const auto& face = bold && !fonts.bold.empty() ? fonts.bold : fonts.regular;
      // The words go last because they may contain spaces; the reader takes the rest of the line.
      out << "text " << face.string() << " " << size << " " << wrap << " " << static_cast<int>(align) << " " << item.x
          << " " << item.y << " " << colour << " " << words << "\n";
      continue;
    }
    const std::filesystem::path file = renderer.sprites().FileOf(item.texture);
    // A texture that has no file is written as "-", which the reader replaces with plain white.
    const std::string name = file.empty() ? "-" : file.string();
    auto picture = [&](SDL_Rect from, SDL_FRect to) {
      out << "picture " << name << " " << from.x << " " << from.y << " " << from.w << " " << from.h << " " << to.x
          << " " << to.y << " " << to.w << " " << to.h << " " << item.angle << " " << item.flip << " " << colour
          << "\n";
    };
    if (item.border == 0) {
      picture({item.sx, item.sy, item.sw, item.sh}, {item.x, item.y, item.w, item.h});
      continue;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(item.texture, nullptr, nullptr, &w, &h);
    // Slicing needs the texture's size in pixels, hence the query. Pieces with an empty side must
    // be dropped, not just to save work: the reader takes a source width of 0 as the whole
    // picture.
    for (const auto& piece : engine::sdl::SlicePieces(w, h, item.border, item.borderScale, {item.x, item.y, item.w, item.h}))
      if (piece.from.w > 0 && piece.from.h > 0 && piece.to.w > 0 && piece.to.h > 0) picture(piece.from, piece.to);
  }
  return out.str();
}

bool WriteFrame(const engine::sdl::SceneRenderer& renderer, int width, int height, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << DescribeFrame(renderer, width, height);
  // Flushes before testing, so errors in buffered writes count as well as a file that did not
  // open.
  return static_cast<bool>(out.flush());
}

}  // namespace bench
