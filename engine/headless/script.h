#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace engine {

class Scene;

// A point in a script: screen pixels, or the centre of the first shown object of that name.
struct ScriptPoint {
  Vec2 pixels;
  std::string objectName;  // empty for pixels
};

struct ScriptLine {
  enum class Verb { WAIT, PRESS, MOVE, RELEASE, CLICK, DRAG, BACK, KEY, SCREENSHOT, CONTROLS, TEXTS, SAFE_AREA, RESIZE, POINTER,
                    QUIT };
  Verb verb = Verb::WAIT;
  int number = 0;  // in the script file
  int frames = 1;
  ScriptPoint from, to;
  std::string file;
  KeyPress press;  // a key or a gamepad button, down on one frame and up on the next
  Vec2 size;  // resize: the window's new size in pixels
  SafeArea safeArea;  // safe-area: the new insets
  bool finger = false;  // pointer: the pointer steps after it are a finger's, not the mouse's
};

// What a player can see and press now, for a test to measure: the window's size and safe area, then every
// shown control that a press reaches with its touch area (within a scrolling list, those wholly in view), and every
// shown text with its size in pixels. One line each: "screen W H", "safe L T R B", "control NAME X Y W H",
// "text NAME PIXELS".
std::string ControlsReport(const Scene& scene);

// Plays an automation script one frame at a time by writing the scene's input.
class ScriptPlayer {
 public:
  // A script, or the message naming the first line it cannot read.
  static std::variant<ScriptPlayer, std::string> Parse(const std::string& text);
  // The same from a file; the message also covers a file that is not a readable regular file.
  static std::variant<ScriptPlayer, std::string> Load(const std::filesystem::path& file);

  struct Frame {
    std::vector<std::string> screenshots;  // to write once this frame is drawn
    std::vector<std::string> controls;     // the same for what shows (ControlsReport)
    std::vector<std::string> texts;        // the same for the texts drawn, each against its box
    std::optional<Vec2> resize;  // the window takes this size now; the scene already has it
    bool quit = false;
    std::string error;  // a point that names no shown object; the run stops
  };
  // Sets this frame's input; call before Scene::Step.
  Frame BeforeFrame(Scene& scene);
  bool finished() const { return next_ >= lines_.size(); }

 private:
  std::optional<Vec2> Resolve(const ScriptPoint& point, Scene& scene, std::string& error) const;
  // One frame of a pointer line; false when its point names no shown object (the error says which).
  bool Point(const ScriptLine& line, Scene& scene, Frame& frame, int& lineFrames);
  bool Drag(const ScriptLine& line, Scene& scene, Frame& frame, int& lineFrames);

  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  int frameInLine_ = 0;
  Vec2 dragFrom_, dragTo_;
};

}  // namespace engine
