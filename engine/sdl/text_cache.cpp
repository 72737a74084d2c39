/*
 * Finds the font files and turns texts into white textures, kept by text, size, weight, wrap width
 * and alignment. Measure and Get both look entries up through Find, which stamps them with the
 * current frame; Measure gives a size without rendering where it can, and Made renders an entry
 * once at most. EndFrame moves the frame count on and now and then destroys textures long unused,
 * so an entry's pointer should not be kept across it.
 */
#include "engine/sdl/text_cache.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"

namespace engine::sdl {
namespace {

bool IsFile(const std::filesystem::path& p) {
  std::error_code error;
  return std::filesystem::is_regular_file(p, error);
}

bool IsFace(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

}  // namespace

// A fonts folder counts only if it holds a regular face; with bold faces alone, the system pairs
// are tried instead. With none of them there, both paths stay empty.
FontFiles FindFonts(const std::filesystem::path& assets) {
  FontFiles fonts;
  std::error_code error;
  if (std::filesystem::is_directory(assets / "fonts", error)) {
    std::vector<std::filesystem::path> faces;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "fonts", error))
      if (entry.is_regular_file() && IsFace(entry.path())) faces.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the choice repeatable: of A-Bold.ttf, A.ttf
    // and B.ttf, the first becomes bold, the second regular, and the third is ignored.
    std::sort(faces.begin(), faces.end());
    for (const auto& face : faces) {
      const bool bold = face.filename().string().find("Bold") != std::string::npos;
      std::filesystem::path& slot = bold ? fonts.bold : fonts.regular;
      if (slot.empty()) slot = face;
    }
    if (!fonts.regular.empty()) return fonts;
  }
  const std::pair<const char*, const char*> system[] = {
      {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
       "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
  };
  for (auto [regular, bold] : system)
    if (IsFile(regular)) return {regular, IsFile(bold) ? bold : ""};
  return {};
}

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts) : renderer_(renderer), files_(std::move(fonts)) {
  if (files_.regular.empty()) {
    Log("no font found; text will not be drawn");
    fontMissing_ = true;
  }
}

TextCache::~TextCache() {
  for (auto& [key, r] : rendered_) SDL_DestroyTexture(r.texture);
  // A font that failed to open is kept as null.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

// Opens a font once for each size and weight. A failed open sets `fontMissing_`, after which Find
// gives null for every text. Without a bold file, the regular face is thickened by SDL_ttf.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto [it, inserted] = fonts_.try_emplace({pixelSize, bold}, nullptr);
  if (!inserted) return it->second;
  const bool ownBoldFace = bold && !files_.bold.empty();
  const std::string file = (ownBoldFace ? files_.bold : files_.regular).string();
  it->second = TTF_OpenFont(file.c_str(), pixelSize);
  if (!it->second) {
    Log("cannot open font " + file + ": " + TTF_GetError() + "; text will not be drawn");
    fontMissing_ = true;
    return nullptr;
  }
  if (bold && !ownBoldFace) TTF_SetFontStyle(it->second, TTF_STYLE_BOLD);
  // Light hinting snaps lines only up and down: as crisp on screen, and cheaper to render.
  TTF_SetFontHinting(it->second, TTF_HINTING_LIGHT);
  return it->second;
}

// Clamps size and wrap width in the caller's own variables, so that what is later measured or
// rendered matches the key: a wrap width of -5 becomes 0, meaning no wrapping.
TextCache::Rendered* TextCache::Find(const std::string& text, int& pixelSize, bool bold, int& wrapWidth,
                                     LineAlign align) {
  if (text.empty() || fontMissing_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
  wrapWidth = std::max(0, wrapWidth);
  // The remembered entry is used only if its whole key matches; comparing through a tie spares
  // copying the text into a Key.
  if (const auto* last = lastFound_.Recall(); last && (*last)->first == std::tie(text, pixelSize, bold, wrapWidth, align)) {
    Rendered& r = (*last)->second;
    r.lastUsed = frame_;
    return &r;
  }
  auto [it, inserted] = rendered_.try_emplace(Key{text, pixelSize, bold, wrapWidth, align});
  lastFound_.Remember(it);
  it->second.lastUsed = frame_;
  return &it->second;
}

// Sets `w` and `h` only when there is a wrap width to check. At a wrap width of 200, a text 150
// wide is one line and one 240 wide is not; a failed measurement also counts as not one line.
bool TextCache::OneLine(TTF_Font* font, const std::string& text, int wrapWidth, int& w, int& h) {
  return text.find('\n') == std::string::npos &&
         (wrapWidth == 0 || (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w <= wrapWidth));
}

const TextCache::Rendered* TextCache::Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                              LineAlign align) {
  Rendered* r = Find(text, pixelSize, bold, wrapWidth, align);
  if (!r || r->made) return r && r->texture ? r : nullptr;
  if (!r->measured) {
    // Set before the attempt, so a failure is not repeated: the size stays 0 and later calls end
    // in null.
    r->measured = true;
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (!font) return nullptr;
    // Lines broken are measured by rendering them.
    if (!OneLine(font, text, wrapWidth, w, h)) return Made(*r, text, pixelSize, bold, wrapWidth, align);
    if (wrapWidth == 0 && TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return nullptr;
    r->width = w, r->height = h;
  }
  // The entry may have a size but no texture yet; Get makes that.
  return r->width > 0 && r->height > 0 ? r : nullptr;
}

const TextCache::Rendered* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                          LineAlign align) {
  Rendered* r = Find(text, pixelSize, bold, wrapWidth, align);
  return r ? Made(*r, text, pixelSize, bold, wrapWidth, align) : nullptr;
}

const TextCache::Rendered* TextCache::Made(Rendered& r, const std::string& text, int pixelSize, bool bold,
                                           int wrapWidth, LineAlign align) {
  if (r.made) return r.texture ? &r : nullptr;
  r.made = true;  // an entry that cannot render is not retried each frame
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  // Texts of differing alignments share one font, so this is set anew before each rendering.
  TTF_SetFontWrappedAlign(font, align == LineAlign::LEFT     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == LineAlign::CENTER ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
  // A single line that fits is rendered as wide as its letters, not as wide as its box.
  int lineW = 0, lineH = 0;
  const bool oneLine = OneLine(font, text, wrapWidth, lineW, lineH);
  // White lets SDL's colour modulation tint the texture to any colour.
  constexpr SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = oneLine ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                 : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
  if (!surface) return nullptr;
  r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  r.width = surface->w, r.height = surface->h, r.measured = true;
  SDL_FreeSurface(surface);
  if (!r.texture) return nullptr;
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  return &r;
}

// Searches all entries, so its cost grows with the cache.
const TextCache::Key* TextCache::Describe(SDL_Texture* texture) const {
  for (const auto& [key, r] : rendered_)
    if (r.texture == texture) return &key;
  return nullptr;
}

void TextCache::EndFrame() {
  ++frame_;
  // Sweeps only when the count is a multiple of 60, so an unused entry can outlive KEEP_FRAMES by
  // up to 59 frames.
  if (frame_ % 60 != 0) return;
  const size_t dropped = std::erase_if(rendered_, [&](auto& entry) {
    if (frame_ - entry.second.lastUsed <= KEEP_FRAMES) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  // The remembered iterators may point at erased entries, so they must go before the next Find.
  if (dropped > 0) lastFound_.Forget();
}

}  // namespace engine::sdl
