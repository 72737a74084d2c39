// A hand-written SDL2 program that draws a frame written by stickfix-frame-dump at 30 frames a
// second the plain way, every frame anew, while the theme plays: the floor the game is measured against.
// usage: stickfix-naive-loop FRAME [--frames N] [--drag] [--music FILE.wav] [--renderer software|accelerated]
//        [--screenshot FILE.png]   (the first frame, to compare with the game's)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/frame/naive_frame.h"

int main(int argc, char** argv) {
  std::string frameFile, music, screenshot;
  long frames = -1;
  bool drag = false, accelerated = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--frames" && i + 1 < argc) frames = std::atol(argv[++i]);
    else if (flag == "--music" && i + 1 < argc) music = argv[++i];
    else if (flag == "--renderer" && i + 1 < argc) accelerated = std::string(argv[++i]) == "accelerated";
    else if (flag == "--screenshot" && i + 1 < argc) screenshot = argv[++i];
    else if (flag == "--drag") drag = true;
    else frameFile = flag;
  }
  if (frameFile.empty()) {
    std::cerr << "usage: stickfix-naive-loop FRAME [--frames N] [--drag] [--music FILE.wav] [--renderer R]\n";
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // the game's scaling
  // SDL's software renderer into the window itself, not through an OpenGL texture.
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return 1;
  SDL_Window* window = SDL_CreateWindow("naive", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  int status = 0;
  {
    bench::NaiveFrame frame(renderer, frameFile);
    if (!frame.error().empty()) {
      std::cerr << frame.error() << "\n";
      return 1;
    }
    SDL_SetWindowSize(window, frame.width(), frame.height());
    Mix_Music* theme = nullptr;
    if (!music.empty() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
      if ((theme = Mix_LoadMUS(music.c_str()))) Mix_PlayMusic(theme, -1);
    bool running = true;
    for (long n = 0; running && n != frames; ++n) {
      const Uint32 start = SDL_GetTicks();
      SDL_Event e;
      while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) running = false;
      frame.Draw(drag ? static_cast<float>(n % 400) : 0);
      if (n == 0 && !screenshot.empty()) {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, frame.width(), frame.height(), 24, SDL_PIXELFORMAT_RGB24);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
        if (IMG_SavePNG(shot, screenshot.c_str()) != 0) status = 1;
        SDL_FreeSurface(shot);
      }
      SDL_RenderPresent(renderer);
      const Uint32 spent = SDL_GetTicks() - start;
      if (frames < 0 && spent < 33) SDL_Delay(33 - spent);
    }
    if (theme) {
      Mix_HaltMusic();
      Mix_FreeMusic(theme);
      Mix_CloseAudio();
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return status;
}
