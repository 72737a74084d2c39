/*
 * Cuts a picture into a three by three grid and copies it piece by piece, so the corners keep
 * their scale while the edges and middle stretch to fill the place. SlicePieces is plain
 * arithmetic on sizes; CopySliced asks SDL for the texture's size and does the copying.
 */
#include "engine/sdl/draw_item.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

std::array<SlicePiece, 9> SlicePieces(int width, int height, int border, float borderScale, const SDL_FRect& to) {
  // Half the picture is the most a border can take: a 10 by 10 picture with border 8 gets b = 5,
  // which leaves a middle of no width that CopySliced skips.
  const int b = std::min({border, width / 2, height / 2});
  const float onScreen = std::min({b * borderScale, to.w / 2, to.h / 2});
  const int srcX[] = {0, b, width - b, width};
  const int srcY[] = {0, b, height - b, height};
  // Whole-pixel edges, shared by neighbouring pieces, so no seam shows between them.
  const float dstX[] = {std::round(to.x), std::round(to.x + onScreen), std::round(to.x + to.w - onScreen),
                        std::round(to.x + to.w)};
  const float dstY[] = {std::round(to.y), std::round(to.y + onScreen), std::round(to.y + to.h - onScreen),
                        std::round(to.y + to.h)};
  std::array<SlicePiece, 9> pieces;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      pieces[row * 3 + col] = {{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
                               {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}};
  return pieces;
}

void CopySliced(SDL_Renderer* renderer, SDL_Texture* texture, int border, float borderScale, const SDL_FRect& to) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  for (const SlicePiece& piece : SlicePieces(width, height, border, borderScale, to))
    if (piece.from.w > 0 && piece.from.h > 0 && piece.to.w > 0 && piece.to.h > 0)
      SDL_RenderCopyF(renderer, texture, &piece.from, &piece.to);
}

}  // namespace engine::sdl
