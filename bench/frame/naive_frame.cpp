/*
 * Parses a frame file once into a list of steps, then replays the list with direct SDL calls. The
 * constructor loads pictures and renders text while reading, so Draw only sets colours and copies.
 * Steps run in file order, later ones covering earlier ones. They borrow their textures: pictures_
 * and texts_ own them and the destructor frees them, so the renderer must outlive this object.
 * Callers should check error() before drawing.
 */
#include "bench/frame/naive_frame.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <sstream>

namespace bench {

NaiveFrame::NaiveFrame(SDL_Renderer* renderer, const std::string& file) : renderer_(renderer) {
  std::ifstream in(file);
  if (!in) {
    error_ = "cannot read " + file;
    return;
  }
  std::string line;
  SDL_Rect clip{0, 0, -1, -1};
  bool clipped = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    Step step;
    int r = 0, g = 0, b = 0, a = 0;
    if (kind == "window") {
      words >> width_ >> height_;
    } else if (kind == "clear") {
      words >> r >> g >> b;
      clear_ = {Uint8(r), Uint8(g), Uint8(b), 255};
    } else if (kind == "clip") {
      words >> clip.x >> clip.y >> clip.w >> clip.h;
      step.kind = Step::CLIP;
      step.from = clip;
      // A negative width switches clipping off.
      clipped = clip.w >= 0;
      steps_.push_back(step);
    } else if (kind == "fill") {
      step.kind = Step::FILL;
      words >> step.to.x >> step.to.y >> step.to.w >> step.to.h >> r >> g >> b >> a;
      step.colour = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
      steps_.push_back(step);
    } else if (kind == "picture") {
      std::string name;
      step.kind = Step::PICTURE;
      words >> name >> step.from.x >> step.from.y >> step.from.w >> step.from.h >> step.to.x >> step.to.y >>
          step.to.w >> step.to.h >> step.angle >> step.flip >> r >> g >> b >> a;
      step.texture = Picture(name);
      step.colour = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
      // Taken before the push, so it is the index this step is about to get: with three steps
      // stored, it is 3. Each later match overwrites it, leaving the last turned picture outside
      // any clip.
      if (!clipped && step.angle != 0) moved_ = steps_.size();
      steps_.push_back(step);
    } else if (kind == "text") {
      std::string font;
      int size = 0, wrap = 0, align = 0;
      step.kind = Step::PICTURE;
      words >> font >> size >> wrap >> align >> step.to.x >> step.to.y >> r >> g >> b >> a;
      std::string text;
      // std::ws skips the separating space, then getline keeps the spaces between the words.
      std::getline(words >> std::ws, text);
      TTF_Font* face = TTF_OpenFont(font.c_str(), size);
      // A font that does not open drops this text step without setting an error.
      if (!face) continue;
      TTF_SetFontWrappedAlign(face, align);
      int w = 0, h = 0;
      const bool oneLine = text.find('\n') == std::string::npos && TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 &&
                           (wrap == 0 || w <= wrap);
      // Rendered in white so that the colour modulation in Draw yields exactly the step's colour.
      SDL_Surface* s = oneLine ? TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255})
                               : TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), {255, 255, 255, 255}, wrap);
      TTF_CloseFont(face);
      if (!s) continue;
      step.texture = SDL_CreateTextureFromSurface(renderer_, s);
      // A text step carries no size in the file, so the rendered surface supplies it.
      step.to.w = static_cast<float>(s->w), step.to.h = static_cast<float>(s->h);
      SDL_FreeSurface(s);
      texts_.push_back(step.texture);
      step.colour = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
      steps_.push_back(step);
    }
  }
  // Catches an empty file or one without a usable window line.
  if (width_ <= 0 || height_ <= 0) error_ = file + " is not a frame";
}

NaiveFrame::~NaiveFrame() {
  for (auto& [name, texture] : pictures_)
    if (texture) SDL_DestroyTexture(texture);
  for (SDL_Texture* texture : texts_) SDL_DestroyTexture(texture);
}

// Failed loads are remembered as null too, so a missing file is tried once and its steps are
// skipped in Draw. Steps naming the same file share one texture, which is why Draw sets the tint
// and opacity before every copy.
SDL_Texture* NaiveFrame::Picture(const std::string& file) {
  for (auto& [name, texture] : pictures_)
    if (name == file) return texture;
  SDL_Texture* texture = nullptr;
  if (file == "-") {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, 0xffffffff);
    texture = SDL_CreateTextureFromSurface(renderer_, white);
    SDL_FreeSurface(white);
  } else {
    texture = IMG_LoadTexture(renderer_, file.c_str());
  }
  // Without blending, a step's opacity would have no effect on a picture that has no alpha
  // channel.
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  pictures_.emplace_back(file, texture);
  return texture;
}

void NaiveFrame::Draw(float shift) {
  // The last clip of the previous call would otherwise still limit the steps before this frame's
  // first clip line.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < steps_.size(); ++i) {
    const Step& s = steps_[i];
    if (s.kind == Step::CLIP) {
      SDL_RenderSetClipRect(renderer_, s.from.w >= 0 ? &s.from : nullptr);
    } else if (s.kind == Step::FILL) {
      SDL_SetRenderDrawColor(renderer_, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
      SDL_RenderFillRectF(renderer_, &s.to);
    } else if (s.texture) {
      SDL_SetTextureColorMod(s.texture, s.colour.r, s.colour.g, s.colour.b);
      SDL_SetTextureAlphaMod(s.texture, s.colour.a);
      // Shifts a copy, so the stored step stays put and shifts do not add up from frame to frame.
      SDL_FRect to = s.to;
      if (i == moved_) to.x += shift;
      // A source width of 0, as text steps have, copies the whole texture; the null centre turns
      // it about its middle.
      SDL_RenderCopyExF(renderer_, s.texture, s.from.w > 0 ? &s.from : nullptr, &to, s.angle, nullptr,
                        static_cast<SDL_RendererFlip>(s.flip));
    }
  }
}

}  // namespace bench
