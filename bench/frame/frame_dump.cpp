// Writes the game's frame of a screen as plain drawing steps, for the hand-written loop to draw.
// usage: stickfix-frame-dump [--level P:L | --longest] [--size WxH] OUT
//        stickfix-frame-dump --print-longest   (prints the busiest level as P:L)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "bench/frame/frame_writer.h"
#include "bench/frame/real_scene.h"
#include "engine/sdl/scene_renderer.h"

// Returns 0 once the frame is written, 2 for bad arguments and 1 when a library fails to start or
// the file cannot be written. Options apply in order, so a later --longest replaces an earlier
// --level, and --print-longest ends the program before any rendering is set up.
int main(int argc, char** argv) {
  std::optional<app::LevelChoice> level;
  int width = 1280, height = 720;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--level" && i + 1 < argc) {
      app::LevelChoice choice;
      // Both numbers must parse: "3:12" gives pack 3, level 12, while "3" alone exits with 2.
      if (std::sscanf(argv[++i], "%d:%d", &choice.pack, &choice.level) != 2) return 2;
      level = choice;
    } else if (flag == "--longest") {
      level = bench::LongestLevel(bench::GameAssets());
    } else if (flag == "--print-longest") {
      const app::LevelChoice longest = bench::LongestLevel(bench::GameAssets());
      std::cout << longest.pack << ":" << longest.level << "\n";
      return 0;
    } else if (flag == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) return 2;
    } else {
      out = flag;
    }
  }
  if (out.empty()) {
    std::cerr << "usage: stickfix-frame-dump [--level P:L | --longest] [--size WxH] OUT | --print-longest\n";
    return 2;
  }
  if (TTF_Init() != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  // Draws into a plain surface, so no window or video driver is needed.
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  int status = 1;
  {
    // The inner block destroys the scene and its renderer before the SDL renderer they draw with
    // and the font library are shut down.
    bench::RealScene real(bench::GameAssets(), level, {float(width), float(height)});
    engine::sdl::SceneRenderer renderer(target, bench::GameAssets());
    // Preparing is enough, because the list of items is written out and no pixels are wanted.
    renderer.Prepare(real.scene);
    if (bench::WriteFrame(renderer, width, height, out)) status = 0;
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
  IMG_Quit();
  TTF_Quit();
  return status;
}
