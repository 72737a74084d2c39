#pragma once
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/backdrop.h"
#include "engine/sdl/baked_pictures.h"
#include "engine/sdl/draw_item.h"
#include "engine/sdl/draw_list.h"
#include "engine/sdl/flat_layer.h"
#include "engine/sdl/sprites.h"
#include "engine/sdl/text_cache.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

// Draws a scene. Each frame is first listed; a list equal to the last one drawn needs no drawing.
// Pictures are kept scaled, turned and tinted as they are shown, so a frame mostly copies pixels. On a
// software screen they are mixed straight onto its pixels, and a run of items that stays still is kept as
// one flat layer, so what moves under a busy panel costs one mix a pixel; where nothing but such pictures moved,
// only the rows' spans they cover are drawn again. A small item that moves with nothing over it is drawn over
// a copy of the screen without it, so where it moves costs a copy and one mix, as a sprite over a still picture
// would.
class SceneRenderer {
 public:
  // Pictures come from <assets>/images, fonts from FindFonts(assets). `screen`: the surface a software
  // renderer made for a surface draws on (a window's is found by itself), so kept copies are mixed onto it.
  SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets, SDL_Surface* screen = nullptr);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Lists this frame's picture; true when it differs from the one last drawn.
  bool Prepare(const Scene& scene);
  // Draws the prepared picture into the renderer's current target; the caller presents it.
  // A software renderer keeps its last picture, so only the parts that changed are drawn again.
  void Render();
  // Shows what Render drew: on a software window's surface only the areas drawn again, as the platform lets
  // a program say; any other renderer presents the whole frame.
  void Present();
  // The parts of the target Present shows: the areas drawn again, or the whole frame.
  std::vector<SDL_Rect> presented() const {
    return drawnWhole_ ? std::vector<SDL_Rect>{{0, 0, outputW_, outputH_}} : areas_;
  }
  // The target lost its picture (a window uncovered): the next frame is drawn whole.
  void Invalidate() { drawnW_ = drawnH_ = -1; }
  void Draw(const Scene& scene) {
    Prepare(scene);
    Render();
  }

  const std::vector<DrawItem>& items() const { return list_.items(); }
  size_t flatLayers() const { return flats_.size(); }
  // How many items the frame last drawn drew over the backdrop, with nothing over them.
  size_t movingItems() const {
    return static_cast<size_t>(std::count_if(drawnReady_.begin(), drawnReady_.end(), [](const Ready& r) { return r.apart; }));
  }
  Color clearColour() const { return list_.clearColour(); }
  const Sprites& sprites() const { return sprites_; }
  const TextCache& texts() const { return texts_; }
  const std::vector<DrawList::ShownText>& shownTexts() const { return list_.texts(); }

 private:
  struct Ready {
    Kept kept;         // the kept copy an item is drawn from, if any
    SDL_Rect reach{};  // the pixels it may touch
    bool overBackground = false;  // a see-through fill over the cleared background only, mixed in advance
    bool apart = false;  // a moving item with nothing over it, drawn over the backdrop
    // Drawn from a picture to mix that changed lately: where its rows' spans start in `rows_` (one a row of
    // its place, from `top` down), else -1.
    int rows = -1, top = 0, height = 0;
  };
  // The pixels of a row, from x0 to before x1.
  struct Span {
    int x0, x1;
  };

  // The surface a software renderer draws on, when there is one to blit onto.
  SDL_Surface* Screen() const;

  void DrawPlain(const DrawItem& item);
  // True when a see-through fill covers only the cleared background, so it can be mixed in advance.
  bool OverBackgroundOnly(size_t index) const;
  void SetClip(const DrawItem& item, const SDL_Rect* area = nullptr);
  void DrawItemAt(size_t index, const Kept& kept, const SDL_Rect* area = nullptr);
  // The screen to mix an item onto, with the part of it the item may touch; null when there is none.
  SDL_Surface* MixingOnto(const DrawItem& item, const SDL_Rect* area, SDL_Rect& clip);
  void Mix(const DrawItem& item, const Kept& kept, const SDL_Rect* area);
  // Draws an item from its copy as SDL draws it; false when it must be drawn straight.
  bool DrawCopy(const DrawItem& item, const Kept& kept, const SDL_Rect* area);
  void MixFill(const DrawItem& item, Uint8 r, Uint8 g, Uint8 b, Uint8 alpha, const SDL_Rect* area);
  // Finds the small items drawn from kept copies that move with nothing over them but each other, from the top
  // down.
  void FindMovingItems(size_t first, SDL_Surface* screen);
  // Keeps the backdrop under the moving items within the areas just drawn, then draws them over it.
  void ShowMovingItems(SDL_Surface* screen, const std::vector<SDL_Rect>& areas);
  // The first item to draw: from an opaque one over the whole screen on, if any (then `covered_`).
  size_t FirstSeen();
  // Counts each item's frames drawn unchanged and copies the changed ones into the list last drawn; false when
  // the list's length changed (then none counts as unchanged).
  bool CountStillFrames();
  // Lets go of the flat layers whose items changed, or that the window's new size or an opaque item over the
  // whole screen above them undoes, keeping their boxes to draw again.
  void LetGoChangedLayers(size_t first);
  // Runs of items still long enough are kept flat.
  void KeepStillItemsFlat(size_t first, SDL_Surface* screen);
  // Keeps items [begin, end) as one layer, placed at `place` among the layers.
  bool Flatten(size_t begin, size_t end, size_t place, SDL_Surface* screen);
  // The flat layer that starts at item `i`, if any; `next` walks the layers in order alongside `i`.
  const FlatLayer* FlatAt(size_t i, size_t& next) const;
  // Fills a rectangle with an opaque colour.
  void Fill(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b);
  // Draws the items from `first` on within `parts`, which do not overlap (a whole frame: one part, the screen,
  // `whole`); a flat layer in place of its items.
  void DrawFrom(size_t first, SDL_Surface* screen, const std::vector<SDL_Rect>& parts, bool whole);
  // The parts of the screen that differ from the picture last drawn, and for each whether anything but the
  // moving items changed in it; false when that is most of the screen.
  bool ChangedAreas(std::vector<SDL_Rect>& areas, std::vector<bool>& redrawn) const;
  // Whether item `i` is drawn otherwise than in the frame last drawn, so where it was and where it is change.
  bool Changed(size_t i) const;
  // Keeps the spans of the rows of item `i`'s picture to mix, when it has one.
  void KeepRows(size_t i);
  // Where only pictures to mix changed in an area drawn again, only the rows' spans they cover, before or
  // now, can differ: those go in `bands`, gathered into bands of rows; false when the area must be drawn whole.
  bool Bands(const SDL_Rect& area, std::vector<SDL_Rect>& bands);
  // Puts such bands in the place of the areas that allow them.
  void CutIntoBands(size_t first);

  SDL_Renderer* renderer_;
  bool keepsPicture_ = false;
  SDL_Surface* givenScreen_;
  bool mixes_;  // kept copies and see-through fills are mixed straight onto a software screen's pixels
  Sprites sprites_;
  TextCache texts_;
  DrawList list_{sprites_, texts_};
  BakedPictures bakes_;

  std::vector<DrawItem> drawn_;
  std::vector<int> stillFrames_;  // how many frames running each item has been drawn unchanged
  std::vector<FlatLayer> flats_;  // in the order of their items
  int flatW_ = 0, flatH_ = 0;     // the screen they were made for
  std::vector<SDL_Rect> reworked_;  // the boxes of layers made or let go this frame
  std::vector<Ready> ready_, drawnReady_;
  std::vector<Span> rows_, drawnRows_;  // the rows' spans the Ready of this frame and of the last one point at
  std::vector<Span> hull_;              // the spans that may change in each row of an area
  std::vector<SDL_Rect> cut_;           // the areas cut into bands, being made
  std::vector<bool> cutRedrawn_;
  std::vector<SDL_Rect> parts_;       // the areas drawn again this frame
  std::vector<size_t> apartItems_;    // the items kept apart this frame
  std::vector<size_t> changedItems_;  // the items drawn otherwise than in the frame before, flat layers' left out
  std::vector<SDL_Rect> areas_;  // where the frame last drawn was drawn again, unless drawn whole
  std::vector<bool> redrawn_;    // for each area, whether all but the moving items were drawn again in it
  Backdrop backdrop_;            // the screen under the moving items, without them
  bool covered_ = false;  // an opaque item over the whole screen is drawn first
  bool drawnWhole_ = true;
  Color drawnClear_{};
  int outputW_ = 0, outputH_ = 0, drawnW_ = -1, drawnH_ = -1;
  bool clipped_ = false;
  SDL_Rect clip_{};
};

}  // namespace engine::sdl
