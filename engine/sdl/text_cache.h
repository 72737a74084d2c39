#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/sdl/listing_memory.h"

namespace engine::sdl {

struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;  // empty: the regular face is emboldened
};

// The assets' fonts/ folder if it holds a face, else the system's rounded face, else DejaVu Sans.
FontFiles FindFonts(const std::filesystem::path& assets);

// Lines of text rendered once in white and kept while they are being drawn; callers tint them.
class TextCache {
 public:
  enum class LineAlign { LEFT, CENTER, RIGHT };
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long lastUsed = 0;
    bool measured = false, made = false;  // its size known; its texture made, or tried
  };
  static constexpr int MAX_PIXEL_SIZE = 600;
  // Frames a text may go undrawn before its texture is dropped.
  static constexpr long KEEP_FRAMES = 300;

  TextCache(SDL_Renderer* renderer, FontFiles fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Lines break at '\n', and at wrapWidth pixels when it is above 0. Null when nothing can be drawn.
  const Rendered* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, LineAlign align);
  // The size Get's texture has or will have; a single line is measured without making its texture, which stays
  // null until Get asks for it: for a text a clip may hide.
  const Rendered* Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth, LineAlign align);
  // Keeps a text drawn again without asking for it, as if asked: `r` is what Get gave in the last listing.
  void Keep(const Rendered& r) { const_cast<Rendered&>(r).lastUsed = frame_; }
  // The questions from here on are a new listing's (see ListingMemory).
  void StartListing() { lastFound_.StartListing(); }
  void EndFrame();

  // text, pixel size, bold, wrap width, line alignment
  using Key = std::tuple<std::string, int, bool, int, LineAlign>;
  // What a texture of this cache shows, or null for one it did not make.
  const Key* Describe(SDL_Texture* texture) const;
  const FontFiles& files() const { return files_; }

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  // The entry of a text, null for one that cannot be drawn.
  Rendered* Find(const std::string& text, int& pixelSize, bool bold, int& wrapWidth, LineAlign align);
  // The entry with its texture, made if it was not yet.
  const Rendered* Made(Rendered& r, const std::string& text, int pixelSize, bool bold, int wrapWidth, LineAlign align);
  // Whether the text is one line as Get renders it: no '\n', and no wider than wrapWidth if that is above 0.
  static bool OneLine(TTF_Font* font, const std::string& text, int wrapWidth, int& w, int& h);

  SDL_Renderer* renderer_;
  FontFiles files_;
  bool fontMissing_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Rendered> rendered_;
  ListingMemory<std::map<Key, Rendered>::iterator> lastFound_;
  long frame_ = 0;
};

}  // namespace engine::sdl
