// Loaded before SDL (LD_PRELOAD), ends any SDL program the moment its first frame is presented, so
// timing the whole process times its start-up to the first picture on the screen, not its exit.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
  void (*present)(SDL_Renderer*);
  *(void**)&present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (present) present(renderer);
  _exit(0);
}
