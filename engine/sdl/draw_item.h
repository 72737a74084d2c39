#pragma once
#include <SDL.h>

#include <array>
#include <cmath>

#include "engine/math.h"

namespace engine::sdl {

// One thing on the screen: part of a texture (or a plain colour) in a place, turned and tinted.
struct DrawItem {
  SDL_Texture* texture = nullptr;  // null: the tint fills the place
  bool opaque = false;             // every pixel of the texture is
  int sx = 0, sy = 0, sw = 0, sh = 0;  // the part of the texture; sw == 0 for all of it
  int border = 0;                  // above 0: nine-sliced with this border in texture pixels...
  float borderScale = 1;           // ...shown this many times larger
  float x = 0, y = 0, w = 0, h = 0;
  float angle = 0;  // degrees clockwise on the screen
  int flip = SDL_FLIP_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;  // the object's own colour
  Uint8 fade = 255;                          // the opacity of the groups around it
  int clipX = 0, clipY = 0, clipW = -1, clipH = -1;  // clipW < 0: not clipped
  bool operator==(const DrawItem&) const = default;

  // The opacity it is drawn with: its own colour's under the groups'.
  Uint8 opacity() const { return static_cast<Uint8>((a * fade + 127) / 255); }
};

// A share from 0 to 1 as a colour channel, rounded half up as std::lround would, without its library call:
// every listed item takes five of them every frame.
inline Uint8 ChannelByte(float unit) {
  const float scaled = Clamp01(unit) * 255;
  if (!(scaled > 0)) return 0;  // a NaN too
  const int whole = static_cast<int>(scaled);
  return static_cast<Uint8>(whole + (scaled - whole >= 0.5f));  // the difference is exact
}

// The nine pieces of a sliced picture: where each comes from and where it goes.
struct SlicePiece {
  SDL_Rect from;
  SDL_FRect to;
};
std::array<SlicePiece, 9> SlicePieces(int width, int height, int border, float borderScale, const SDL_FRect& to);

// Copies a texture nine-sliced into `to`, its corners kept at `borderScale` times their size.
void CopySliced(SDL_Renderer* renderer, SDL_Texture* texture, int border, float borderScale, const SDL_FRect& to);

}  // namespace engine::sdl
