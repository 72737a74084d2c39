/*
 * Starts SDL with its font and picture libraries, opens the game's window and picks the renderer
 * that draws into it. An accelerated renderer is tried first unless the choice or the machine
 * rules it out, and SDL's software renderer is the fallback. SdlLibraries has to outlive the
 * GameWindow, whose destructor still calls SDL. After opening, `shape_` holds the size and
 * full-screen state to remember: ToggleFullscreen, FitUsableArea and FollowSize write it, while
 * KeepWithinLimit resizes only the window itself and leaves `shape_` alone.
 */
#include "engine/sdl/window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "engine/sdl/asset_files.h"

namespace engine::sdl {
namespace {

// True when an OpenGL renderer draws through a software rasteriser, which costs more than SDL's
// own software renderer for the same picture.
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  // Needs a renderer that has just been created, as its OpenGL context must be current for the
  // query below. Whatever cannot be found out counts as hardware, so the renderer is kept.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  // A prefix test, so "opengles2" passes as well as "opengl"; renderers of other kinds are taken
  // as hardware.
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER = 0x1F01;
  // Fetched at run time through SDL, so the program need not link against an OpenGL library.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
  if (!name) return false;
  const std::string_view gl = reinterpret_cast<const char*>(name);
  // Matched anywhere in the name, since drivers add details such as a version around these words.
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
    if (gl.find(soft) != std::string_view::npos) return true;
  return false;
}

// Linux lists every graphics processor that OpenGL could draw with under /dev/dri; without one,
// OpenGL can only be a software rasteriser, which is not worth loading at all.
bool NoGraphicsDevice() {
#ifdef __linux__
  // When the folder is missing or unreadable, is_empty returns false and sets `error`, so the
  // second operand turns that case into "no device" too.
  std::error_code error;
  return std::filesystem::is_empty("/dev/dri", error) || error;
#else
  return false;
#endif
}

// The hint has to be set before the renderer is created. If the first try fails it is reset, so
// that the second try does not repeat the same conditions.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  // The window's own framebuffer, not one kept in an OpenGL texture; a video driver without one of
  // its own gets SDL's usual choice.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return renderer;
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Null only when the software renderer fails as well. ACCELERATED skips both the headless and the
// rasteriser checks, so it accepts a software OpenGL driver that AUTOMATIC would turn down.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice choice) {
  // The headless drivers' GL paths are unreliable.
  if (choice == RendererChoice::SOFTWARE ||
      (choice == RendererChoice::AUTOMATIC && (HeadlessDriver() || NoGraphicsDevice())))
    return CreateSoftwareRenderer(window);
  SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (accelerated && choice == RendererChoice::AUTOMATIC && RasterisesInSoftware(accelerated)) {
    // A window can have only one renderer, so this one must go before CreateSoftwareRenderer makes
    // another.
    SDL_DestroyRenderer(accelerated);
    accelerated = nullptr;
  } else if (!accelerated && choice == RendererChoice::ACCELERATED) {
    // Logged only for an explicit ACCELERATED choice; AUTOMATIC falls back without a word. The
    // error is read here because later SDL calls may replace it.
    Log(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  }
  return accelerated ? accelerated : CreateSoftwareRenderer(window);
}

// An icon is optional: a missing file is passed over in silence, one that cannot be decoded is
// logged, and the window opens either way.
void SetIcon(SDL_Window* window, const std::filesystem::path& assets) {
  const std::filesystem::path file = assets / "images" / "icon.png";
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  std::string why;
  SDL_Surface* icon = LoadPicture(file, why);
  if (!icon) return Log("no window icon " + file.string() + " (" + why + ")");
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the pixels, so the surface is still ours to free.
  SDL_FreeSurface(icon);
}

}  // namespace

SdlLibraries::SdlLibraries() {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Only this failure leaves `ok_` false. Without fonts or PNG support the game still starts, with
  // a log line for each.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
    return;
  }
  if (TTF_Init() != 0) Log(std::string("no text: ") + TTF_GetError());
  // IMG_Init returns the set of formats that are ready, not an error code, hence the test of the
  // PNG bit.
  if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) Log(std::string("no PNG support: ") + IMG_GetError());
  ok_ = true;
}

SdlLibraries::~SdlLibraries() {
  IMG_Quit();
  // TTF_Init may have failed in the constructor, and TTF_Quit must only answer a start that
  // worked.
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowShape& shape, RendererChoice choice,
                                             const std::filesystem::path& assets) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (shape.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow("stickfix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.width, shape.height, flags);
  SDL_Renderer* renderer = window ? CreateRenderer(window, choice) : nullptr;
  // Covers both failures: with no window there is nothing to destroy, with a window but no
  // renderer the window is released here because no GameWindow will own it.
  if (!renderer) {
    std::cerr << "cannot open a window: " << SDL_GetError() << "\n";
    if (window) SDL_DestroyWindow(window);
    return nullptr;
  }
  // This limit is in window units, so on a high-density screen the pixels can still exceed it;
  // KeepWithinLimit deals with that.
  SDL_SetWindowMaximumSize(window, MAX_SCREEN_SIDE, MAX_SCREEN_SIDE);
  SetIcon(window, assets);
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, shape));
}

GameWindow::~GameWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

Vec2 GameWindow::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void GameWindow::ToggleFullscreen() {
  // Asks the window rather than `shape_`, so the toggle starts from the state the window is really
  // in.
  shape_.fullscreen = !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_SetWindowFullscreen(window_, shape_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GameWindow::FitUsableArea() {
  if (shape_.fullscreen) return;
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  // No frame where the window manager does not say (or there is none).
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  // SDL's window size leaves out the frame, so the borders come off the usable area first: 1040
  // high with a 30 pixel title bar leaves 1010.
  const WindowShape fitted = FitWithin(shape_, usable.w - left - right, usable.h - top - bottom);
  if (fitted.width == shape_.width && fitted.height == shape_.height) return;
  Log("the window opens at " + std::to_string(fitted.width) + "x" + std::to_string(fitted.height) +
      " to fit the display");
  SDL_SetWindowSize(window_, fitted.width, fitted.height);
  // Resizing alone would leave the window where its old size had put it, perhaps partly off the
  // usable area.
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  shape_ = fitted;
}

bool GameWindow::KeepWithinLimit() {
  const Vec2 pixels = OutputSize();
  if (pixels.x <= MAX_SCREEN_SIDE && pixels.y <= MAX_SCREEN_SIDE) {
    // Back within the limit, so the next excess is logged again.
    saidOverLimit_ = false;
    return true;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A high-density screen has more pixels than window units.
  const float density = w > 0 ? pixels.x / static_cast<float>(w) : 1;
  // The limit is in pixels but the window is sized in units: at 2 pixels a unit, `most` is half of
  // MAX_SCREEN_SIDE. A density below 1 counts as 1, so `most` never exceeds the limit itself.
  const int most = static_cast<int>(static_cast<float>(MAX_SCREEN_SIDE) / std::max(density, 1.0f));
  const bool resizable = !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN);
  // Each side is cut on its own, so a window too wide but not too high keeps its height.
  if (resizable) SDL_SetWindowSize(window_, std::min(w, most), std::min(h, most));
  if (!std::exchange(saidOverLimit_, true))  // once, should the window manager insist
    Log("window: " + std::to_string(static_cast<int>(pixels.x)) + "x" + std::to_string(static_cast<int>(pixels.y)) +
        " pixels is over the limit of " + std::to_string(MAX_SCREEN_SIDE) + " a side; " +
        (resizable ? "made smaller" : "drawn in part"));
  return resizable;
}

void GameWindow::FollowSize() {
  // The desktop kind of full screen includes the SDL_WINDOW_FULLSCREEN bit, so this mask catches
  // both kinds.
  if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
    SDL_GetWindowSize(window_, &shape_.width, &shape_.height);
}

bool HeadlessDriver() {
  // SDL returns null while no video driver is started, and a string_view must not be built from
  // null.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name == "dummy" || name == "offscreen";
}

}  // namespace engine::sdl
