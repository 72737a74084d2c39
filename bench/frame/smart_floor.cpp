// A hand-written SDL2 program that draws a menu as cheaply as a program knowing it could: the screen
// copied whole from one picture, and eight matchsticks falling and spinning over it, each copied from a
// picture made once at its size and at every third degree. The floor the menus are measured against.
// usage: stickfix-smart-floor SCREEN.png STICK.png [--frames N]
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int STEPS = 120;  // angles kept, every third degree

struct Stick {
  float x, y, fall, spin, angle;
  bool far;
};

// The stick at one size and tint, turned to each kept angle.
std::vector<SDL_Texture*> Turned(SDL_Renderer* renderer, SDL_Texture* stick, int w, int h, Uint8 alpha) {
  std::vector<SDL_Texture*> turned;
  const int side = static_cast<int>(std::ceil(std::hypot(w, h))) + 2;
  SDL_SetTextureAlphaMod(stick, alpha);
  SDL_SetTextureBlendMode(stick, SDL_BLENDMODE_NONE);
  for (int i = 0; i < STEPS; ++i) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
    SDL_SetRenderTarget(renderer, t);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const SDL_Rect to{(side - w) / 2, (side - h) / 2, w, h};
    SDL_RenderCopyEx(renderer, stick, nullptr, &to, i * 3.0, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    turned.push_back(t);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  return turned;
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenFile, stickFile;
  long frames = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--frames" && i + 1 < argc) frames = std::atol(argv[++i]);
    else if (screenFile.empty()) screenFile = flag;
    else stickFile = flag;
  }
  if (stickFile.empty()) {
    std::cerr << "usage: stickfix-smart-floor SCREEN.png STICK.png [--frames N]\n";
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_Texture* screen = IMG_LoadTexture(renderer, screenFile.c_str());
  SDL_Texture* stick = IMG_LoadTexture(renderer, stickFile.c_str());
  if (!screen || !stick) {
    std::cerr << IMG_GetError() << "\n";
    return 1;
  }
  SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
  // The game's two sizes at 1280x720: near ones 19x130 at 55 %, far ones 15x97 at 35 %.
  const std::vector<SDL_Texture*> turned[2] = {Turned(renderer, stick, 19, 130, 140),
                                               Turned(renderer, stick, 15, 97, 89)};
  std::vector<Stick> sticks;
  for (int i = 0; i < 8; ++i)
    sticks.push_back({160.0f * i + 60, 90.0f * i, 1 + 0.25f * i, (i % 2 ? -1 : 1) * (3.0f + 0.4f * i), 0, i % 2 == 1});

  for (long n = 0; n != frames; ++n) {
    const Uint32 start = SDL_GetTicks();
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    if (quit) break;
    SDL_RenderCopy(renderer, screen, nullptr, nullptr);
    for (Stick& s : sticks) {
      s.y += s.fall * 2.4f;  // pixels a frame
      if (s.y > 860) s.y = -140;
      s.angle = std::fmod(s.angle + s.spin + 360.0f, 360.0f);
      SDL_Texture* t = turned[s.far][static_cast<int>(s.angle / 3) % STEPS];
      int w = 0, h = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
      const SDL_Rect to{static_cast<int>(s.x) - w / 2, static_cast<int>(s.y) - h / 2, w, h};
      SDL_RenderCopy(renderer, t, nullptr, &to);
    }
    SDL_RenderPresent(renderer);
    const Uint32 spent = SDL_GetTicks() - start;
    if (frames < 0 && spent < 33) SDL_Delay(33 - spent);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
