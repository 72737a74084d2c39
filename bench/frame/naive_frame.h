#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace bench {

// The plain way to draw a frame with SDL: every picture scaled, turned and tinted as it is
// copied, every frame. Text is rendered once at load, as a program that knows its labels would.
class NaiveFrame {
 public:
  // Reads a frame written by WriteFrame; an empty frame and a message when it cannot.
  NaiveFrame(SDL_Renderer* renderer, const std::string& file);
  ~NaiveFrame();
  NaiveFrame(const NaiveFrame&) = delete;
  NaiveFrame& operator=(const NaiveFrame&) = delete;

  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Draws the frame with the topmost world picture moved `shift` pixels to the right.
  void Draw(float shift = 0);

 private:
  struct Step {
    enum { FILL, PICTURE, CLIP } kind;
    SDL_Texture* texture = nullptr;
    SDL_Rect from{};
    SDL_FRect to{};
    double angle = 0;
    int flip = 0;
    SDL_Color colour{};
  };
  SDL_Texture* Picture(const std::string& file);

  SDL_Renderer* renderer_;
  std::string error_;
  int width_ = 0, height_ = 0;
  SDL_Color clear_{};
  std::vector<Step> steps_;
  std::vector<std::pair<std::string, SDL_Texture*>> pictures_;
  std::vector<SDL_Texture*> texts_;
  size_t moved_ = 0;  // the step that a drag moves
};

}  // namespace bench
