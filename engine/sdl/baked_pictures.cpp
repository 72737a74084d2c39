#include "engine/sdl/baked_pictures.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/sdl/text_cache.h"

namespace engine::sdl {
namespace {

// A baked picture no larger than this on a side; bigger ones are drawn straight.
constexpr int MAX_BAKED_SIDE = 4096;
// Frames a baked picture may go undrawn before it is dropped; fewer than the text cache keeps its
// textures, so no bake outlives the texture it was made from.
constexpr long KEEP_BAKED_FRAMES = 120;
static_assert(KEEP_BAKED_FRAMES + 30 < TextCache::KEEP_FRAMES);

// A turning picture is kept at whole steps of this many degrees, which divide a quarter turn.
constexpr float TURN_STEP = 4.5f;
constexpr int STEPS_PER_QUARTER = 20, STEPS_PER_TURN = 4 * STEPS_PER_QUARTER;
static_assert(TURN_STEP * STEPS_PER_QUARTER == 90);
constexpr int NO_TURN = -1;

// The angle in whole steps, from 0 to a full turn; an exact quarter turn is also a step.
int TurnSteps(float angle) {
  const float turn = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  return static_cast<int>(std::lround(turn / TURN_STEP)) % STEPS_PER_TURN;
}

bool QuarterTurn(float angle) {
  const float turn = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  return std::abs(turn - std::lround(turn / 90) * 90.0f) < 0.01f;
}

}  // namespace

double BakedPictures::Shape::degrees() const { return turn * static_cast<double>(TURN_STEP); }

BakedPictures::BakedPictures(SDL_Renderer* renderer, Uint32 mixFormat) : renderer_(renderer), mixFormat_(mixFormat) {
  int bits = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (mixFormat_ && SDL_PixelFormatEnumToMasks(mixFormat_, &bits, &r, &g, &b, &a))
    opaqueFormat_ = SDL_MasksToPixelFormatEnum(bits, r, g, b, 0);
}

BakedPictures::~BakedPictures() {
  for (auto& [key, baked] : baked_)
    if (baked.texture) SDL_DestroyTexture(baked.texture);
}

void BakedPictures::StartListing() {
  ++listedFrames_;
  if (listedFrames_ % 30 != 0) return;
  std::erase_if(baked_, [&](auto& entry) {
    if (listedFrames_ - entry.second.lastUsed <= KEEP_BAKED_FRAMES) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  std::erase_if(drawn_, [&](auto& entry) { return listedFrames_ - entry.second.lastUsed > KEEP_BAKED_FRAMES; });
}

BakedPictures::Baked& BakedPictures::Touch(const Key& key, bool& steady) {
  auto [it, inserted] = baked_.try_emplace(key);
  Baked& entry = it->second;
  steady = !inserted && entry.lastDrawn >= drawnFrames_ - 1;
  entry.lastUsed = listedFrames_;
  entry.lastDrawn = drawnFrames_;
  return entry;
}

Kept BakedPictures::Bake(const DrawItem& item) {
  if (!item.texture) return {};
  const std::optional<Shape> shape = ShapeOf(item);
  if (!shape) return {};
  const Key key{item.texture, item.sx, item.sy, item.sw, item.sh, item.border, item.borderScale, shape->w, shape->h,
                shape->turn, item.flip, item.r, item.g, item.b, item.a};
  bool steady = false;
  Baked& entry = Touch(key, steady);
  if (DrawnAsSized(item)) {
    Key held = key;
    held.listedW = item.w, held.listedH = item.h;
    bool sizeHeld = false;
    Touch(held, sizeHeld);
    // A size held for a while is kept as before, and shown again from that copy when the item comes back to it.
    const bool keptAtThisSize = (entry.texture || entry.picture) && entry.madeW == item.w && entry.madeH == item.h;
    if (!sizeHeld && !keptAtThisSize) return DrawnAtSize(item);
  }
  if (!shape->quarter) {
    // A picture turning freely is steady while its size and tint hold, whatever its angle.
    Key look = key;
    look.w = shape->drawnW, look.h = shape->drawnH, look.turn = NO_TURN;
    Touch(look, steady);
  }
  if (!entry.texture && !entry.picture && steady) {
    MakeCopy(item, *shape, entry);
    ++copiesMade_;
    entry.madeW = item.w, entry.madeH = item.h;
  }
  if (!entry.texture && !entry.picture) return {};
  return {entry.texture, entry.picture.get(), shape->w, shape->h};
}

std::optional<BakedPictures::Shape> BakedPictures::ShapeOf(const DrawItem& item) {
  Shape shape;
  shape.quarter = QuarterTurn(item.angle);
  shape.drawnW = static_cast<int>(std::lround(item.w)), shape.drawnH = static_cast<int>(std::lround(item.h));
  shape.turn = TurnSteps(item.angle);
  if (item.border > 0 && (!shape.quarter || shape.turn != 0)) return std::nullopt;
  if (shape.quarter) {
    const bool across = shape.turn / STEPS_PER_QUARTER % 2;
    shape.w = across ? shape.drawnH : shape.drawnW;
    shape.h = across ? shape.drawnW : shape.drawnH;
  } else {
    // The box the turned picture fits in, with a pixel each side for its smoothed edge, and as much
    // wider than the picture on each side, so the picture sits on whole pixels within it.
    const double radians = shape.degrees() * M_PI / 180, c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
    shape.w = static_cast<int>(std::ceil(shape.drawnW * c + shape.drawnH * s)) + 2;
    shape.h = static_cast<int>(std::ceil(shape.drawnW * s + shape.drawnH * c)) + 2;
    shape.w += (shape.w - shape.drawnW) % 2, shape.h += (shape.h - shape.drawnH) % 2;
  }
  if (shape.w <= 0 || shape.h <= 0 || shape.w > MAX_BAKED_SIDE || shape.h > MAX_BAKED_SIDE) return std::nullopt;
  return shape;
}

bool BakedPictures::DrawnAsSized(const DrawItem& item) const {
  // Scaled smoothly, a picture is scaled first and then blended one to one, as its copy is.
  SDL_ScaleMode scaling = SDL_ScaleModeNearest;
  return opaqueFormat_ && !item.opaque && item.angle == 0 && item.flip == SDL_FLIP_NONE &&
         SDL_GetTextureScaleMode(item.texture, &scaling) == 0 && scaling != SDL_ScaleModeNearest;
}

Kept BakedPictures::DrawnAtSize(const DrawItem& item) {
  int textureW = 0, textureH = 0;
  if (SDL_QueryTexture(item.texture, nullptr, nullptr, &textureW, &textureH) != 0) return {};
  SDL_Point at{};
  DrawnKey key{item.texture, item.sx, item.sy, item.sw, item.sh, item.border, item.borderScale, 0, 0, 0, 0, 0, 0,
               item.r, item.g, item.b, item.opacity()};
  std::vector<DrawnCopy::Part> parts;
  if (item.border > 0) {
    const std::array<SlicePiece, 9> pieces =
        SlicePieces(textureW, textureH, item.border, item.borderScale, {item.x, item.y, item.w, item.h});
    // The pieces' edges are whole pixels already.
    auto whole = [](float edge) { return static_cast<int>(edge); };
    at = {whole(pieces[0].to.x), whole(pieces[0].to.y)};
    key.w = whole(pieces[8].to.x + pieces[8].to.w) - at.x, key.h = whole(pieces[8].to.y + pieces[8].to.h) - at.y;
    const SDL_FRect& middle = pieces[4].to;
    key.left = whole(middle.x) - at.x, key.right = whole(middle.x + middle.w) - at.x;
    key.top = whole(middle.y) - at.y, key.bottom = whole(middle.y + middle.h) - at.y;
    for (const SlicePiece& piece : pieces)
      if (piece.from.w > 0 && piece.from.h > 0 && piece.to.w > 0 && piece.to.h > 0)
        parts.push_back({piece.from, {whole(piece.to.x) - at.x, whole(piece.to.y) - at.y, whole(piece.to.w), whole(piece.to.h)}});
  } else {
    // The renderer takes whole pixels from a picture's place by dropping what follows the point.
    at = {static_cast<int>(item.x), static_cast<int>(item.y)};
    key.w = static_cast<int>(item.w), key.h = static_cast<int>(item.h);
    const SDL_Rect from = item.sw > 0 ? SDL_Rect{item.sx, item.sy, item.sw, item.sh} : SDL_Rect{0, 0, textureW, textureH};
    parts.push_back({from, {0, 0, key.w, key.h}});
  }
  if (key.w <= 0 || key.h <= 0 || key.w > MAX_BAKED_SIDE || key.h > MAX_BAKED_SIDE) return {};
  auto [it, inserted] = drawn_.try_emplace(key);
  Drawn& entry = it->second;
  entry.lastUsed = listedFrames_;
  if (!inserted && !entry.tried) {
    entry.tried = true;
    SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
    SDL_SetTextureAlphaMod(item.texture, item.opacity());
    entry.copy = DrawnCopy::Make(renderer_, opaqueFormat_, item.texture, parts, key.w, key.h);
    if (entry.copy) ++copiesMade_;
  }
  if (!entry.copy) return {};
  Kept kept;
  kept.drawn = entry.copy.get();
  kept.at = at;
  return kept;
}

void BakedPictures::MakeCopy(const DrawItem& item, const Shape& shape, Baked& entry) {
  // For a software screen an opaque copy stays a texture in the screen's own format, so drawing it copies
  // rows; one with see-through pixels is read back as a picture to mix.
  const bool opaque = item.opaque && item.a == 255 && shape.quarter;
  const Uint32 format = mixFormat_ && opaque ? opaqueFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888};
  SDL_Texture* baked = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, shape.w, shape.h);
  if (!baked) return;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, baked) != 0) {
    SDL_DestroyTexture(baked);
    return;
  }
  DrawOnto(item, shape);
  if (mixFormat_ && !opaque) entry.picture = ToPicture(shape.w, shape.h);
  SDL_SetRenderTarget(renderer_, target);
  if (entry.picture) {
    SDL_DestroyTexture(baked);
  } else {
    SDL_SetTextureBlendMode(baked, SDL_BLENDMODE_BLEND);
    entry.texture = baked;
  }
}

void BakedPictures::DrawOnto(const DrawItem& item, const Shape& shape) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
  SDL_SetTextureAlphaMod(item.texture, item.a);
  if (item.border > 0) {
    const SDL_FRect all{0, 0, static_cast<float>(shape.w), static_cast<float>(shape.h)};
    CopySliced(renderer_, item.texture, item.border, item.borderScale, all);
  } else {
    const SDL_Rect part{item.sx, item.sy, item.sw, item.sh};
    const SDL_FRect to{(shape.w - shape.drawnW) / 2.0f, (shape.h - shape.drawnH) / 2.0f,
                       static_cast<float>(shape.drawnW), static_cast<float>(shape.drawnH)};
    SDL_RenderCopyExF(renderer_, item.texture, item.sw > 0 ? &part : nullptr, &to, shape.degrees(), nullptr,
                      static_cast<SDL_RendererFlip>(item.flip));
  }
  SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<MixPicture> BakedPictures::ToPicture(int w, int h) const {
  std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (SDL_RenderReadPixels(renderer_, nullptr, mixFormat_, pixels.data(), w * 4) != 0) return nullptr;
  return std::make_unique<MixPicture>(MixPicture::FromAlpha(w, h, std::move(pixels)));
}

}  // namespace engine::sdl
