// A hand-written SDL2 program that draws a menu as cheaply as a program knowing it could: the screen's
// picture put on the window once, then eight matchsticks falling and spinning over it, each frame restoring
// the sticks' old boxes from the picture, blitting each stick from a run-length encoded picture made once at
// its size and at every third degree, and presenting only the old and new boxes. The floor the menus are
// measured against. Sizes are the game's at 1280x720, scaled with the window's height.
// usage: stickfix-smart-floor SCREEN.png STICK.png [--frames N] [--size WxH]
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int STEPS = 120;  // angles kept, every third degree

struct Stick {
  float x, y, fall, spin, angle;
  bool far;
  SDL_Rect drawn{0, 0, 0, 0};  // where it was last blitted
};

// The stick at one size and strength, turned to each kept angle, as run-length encoded pictures that blend.
std::vector<SDL_Surface*> Turned(SDL_Surface* stick, int w, int h, Uint8 alpha) {
  std::vector<SDL_Surface*> turned;
  const int side = static_cast<int>(std::ceil(std::hypot(w, h))) + 2;
  for (int i = 0; i < STEPS; ++i) {
    SDL_Surface* t = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* painter = SDL_CreateSoftwareRenderer(t);
    SDL_Texture* source = SDL_CreateTextureFromSurface(painter, stick);
    SDL_SetTextureAlphaMod(source, alpha);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(painter, 0, 0, 0, 0);
    SDL_RenderClear(painter);
    const SDL_Rect to{(side - w) / 2, (side - h) / 2, w, h};
    SDL_RenderCopyEx(painter, source, nullptr, &to, i * 3.0, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(painter);
    SDL_DestroyTexture(source);
    SDL_DestroyRenderer(painter);
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(t, 1);
    turned.push_back(t);
  }
  return turned;
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenFile, stickFile;
  long frames = -1;
  int width = 1280, height = 720;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--frames" && i + 1 < argc) frames = std::atol(argv[++i]);
    else if (flag == "--size" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
    else if (screenFile.empty()) screenFile = flag;
    else stickFile = flag;
  }
  if (stickFile.empty() || width <= 0 || height <= 0) {
    std::cerr << "usage: stickfix-smart-floor SCREEN.png STICK.png [--frames N] [--size WxH]\n";
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
  SDL_Surface* loaded = IMG_Load(screenFile.c_str());
  SDL_Surface* stick = IMG_Load(stickFile.c_str());
  if (!shown || !loaded || !stick) {
    std::cerr << SDL_GetError() << "\n";
    return 1;
  }
  SDL_Surface* screen = SDL_ConvertSurface(loaded, shown->format, 0);
  SDL_FreeSurface(loaded);
  SDL_SetSurfaceBlendMode(screen, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(screen, nullptr, shown, nullptr);
  SDL_UpdateWindowSurface(window);
  // The game's two sizes at 1280x720: near ones 19x130 at 55 %, far ones 15x97 at 35 %.
  const float scale = height / 720.0f;
  auto sized = [&](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
  const std::vector<SDL_Surface*> turned[2] = {Turned(stick, sized(19), sized(130), 140),
                                               Turned(stick, sized(15), sized(97), 89)};
  std::vector<Stick> sticks;
  for (int i = 0; i < 8; ++i)
    sticks.push_back({width / 8.0f * i + 60 * scale, 90.0f * scale * i, 1 + 0.25f * i,
                      (i % 2 ? -1 : 1) * (3.0f + 0.4f * i), 0, i % 2 == 1});

  std::vector<SDL_Rect> changed;
  for (long n = 0; n != frames; ++n) {
    const Uint32 start = SDL_GetTicks();
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    if (quit) break;
    changed.clear();
    for (Stick& s : sticks) {
      SDL_Rect old = s.drawn;
      SDL_BlitSurface(screen, &old, shown, &old);
    }
    for (Stick& s : sticks) {
      s.y += s.fall * 2.4f * scale;  // pixels a frame
      if (s.y > height + 140 * scale) s.y = -140 * scale;
      s.angle = std::fmod(s.angle + s.spin + 360.0f, 360.0f);
      SDL_Surface* t = turned[s.far][static_cast<int>(s.angle / 3) % STEPS];
      SDL_Rect to{static_cast<int>(s.x) - t->w / 2, static_cast<int>(s.y) - t->h / 2, t->w, t->h};
      SDL_Rect both;
      SDL_UnionRect(&s.drawn, &to, &both);
      s.drawn = to;
      SDL_BlitSurface(t, nullptr, shown, &to);
      const SDL_Rect whole{0, 0, width, height};
      if (SDL_IntersectRect(&both, &whole, &both)) changed.push_back(both);
    }
    if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
    const Uint32 spent = SDL_GetTicks() - start;
    if (frames < 0 && spent < 33) SDL_Delay(33 - spent);
  }
  for (const auto& size : turned)
    for (SDL_Surface* t : size) SDL_FreeSurface(t);
  SDL_FreeSurface(screen);
  SDL_FreeSurface(stick);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
