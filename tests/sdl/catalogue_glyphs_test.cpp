// The game's face draws every letter of every translation itself: no letter falls back to another font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/catalogue.h"
#include "engine/sdl/text_cache.h"

namespace {

// The code points of UTF-8 text; a broken sequence gives U+FFFD, which no face is asked for.
std::set<char32_t> CodePoints(const std::string& text) {
  std::set<char32_t> points;
  // No step in the loop header: each pass advances by the length of the sequence it read, or by
  // one byte after a broken one, so reading can pick up again at the next lead byte.
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence.
    const int length = c < 0x80 ? 1 : c >> 5 == 6 ? 2 : c >> 4 == 14 ? 3 : c >> 3 == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      points.insert(0xfffd);
      ++i;
      continue;
    }
    // Drops the length bits from the lead byte, then each further byte adds six bits. For U+0436,
    // bytes D0 B6: D0 leaves 0x10, and 0x10 << 6 | 0x36 = 0x436.
    char32_t point = length == 1 ? c : c & (0x7f >> length);
    for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    points.insert(point);
    i += length;
  }
  return points;
}

TEST(CatalogueGlyphs, TheFaceHasEveryLetterOfEveryLanguage) {
  const engine::sdl::FontFiles files = engine::sdl::FindFonts(STICKFIX_ASSETS);
  // Stops here if FindFonts settled on another face, since the glyph checks would then say nothing
  // about the game's own.
  ASSERT_NE(files.regular.filename().string().find("Comfortaa"), std::string::npos) << files.regular;
  ASSERT_EQ(TTF_Init(), 0);
  std::set<char32_t> used;
  for (const auto& entry : std::filesystem::directory_iterator(STICKFIX_LOCALE)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const auto catalogue = engine::Catalogue::Read(bytes.str());
    ASSERT_TRUE(catalogue) << entry.path();
    for (const auto& [english, forms] : catalogue->entries())
      for (const std::string& form : forms) used.merge(CodePoints(form + english));
  }
  // One letter each from different alphabets; with too few catalogues read, the glyph loop would
  // pass with little to check.
  EXPECT_TRUE(used.count(U'ж') && used.count(U'ß') && used.count(U'ç')) << "the catalogues were not all read";
  EXPECT_FALSE(used.count(0xfffd)) << "a catalogue holds broken UTF-8";
  for (const auto& file : {files.regular, files.bold}) {
    // An empty path means there is no bold file to check.
    if (file.empty()) continue;
    TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
    ASSERT_NE(font, nullptr) << file;
    // A line break is skipped because it splits lines and needs no glyph.
    for (char32_t point : used)
      if (point != '\n') {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, point)) << file << " lacks U+" << std::hex << static_cast<uint32_t>(point);
      }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
