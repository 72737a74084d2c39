/*
 * Reads a line-based script and plays it against a scene one frame at a time, and also lists the
 * controls and texts a player can currently see. Parsing turns each line into a verb with its
 * arguments, and a single unreadable line rejects the whole script. In playback, BeforeFrame
 * writes pointer, key and scene changes straight into the scene, while screenshots, reports,
 * resizes, quitting and errors go back to the caller in the Frame. The position within the script,
 * and the two ends of a running drag, carry over from one call to the next.
 */
#include "engine/headless/script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {

// One word of the script language. The points count says how many positions ReadLine takes
// straight after the word, before the verb's own arguments.
struct Verbs {
  const char* word;
  ScriptLine::Verb verb;
  int points;
};
// "key" and "pad" share one verb, so ReadLine looks at the word again to choose which set of names
// applies.
constexpr Verbs VERBS[] = {
    {"wait", ScriptLine::Verb::WAIT, 0},       {"press", ScriptLine::Verb::PRESS, 1},
    {"move", ScriptLine::Verb::MOVE, 1},       {"release", ScriptLine::Verb::RELEASE, 1},
    {"click", ScriptLine::Verb::CLICK, 1},     {"drag", ScriptLine::Verb::DRAG, 2},
    {"back", ScriptLine::Verb::BACK, 0},       {"screenshot", ScriptLine::Verb::SCREENSHOT, 0},
    {"resize", ScriptLine::Verb::RESIZE, 0},   {"quit", ScriptLine::Verb::QUIT, 0},
    {"key", ScriptLine::Verb::KEY, 0},         {"pad", ScriptLine::Verb::KEY, 0},
    {"controls", ScriptLine::Verb::CONTROLS, 0}, {"safe-area", ScriptLine::Verb::SAFE_AREA, 0},
    {"pointer", ScriptLine::Verb::POINTER, 0}, {"texts", ScriptLine::Verb::TEXTS, 0},
};

// A frame count beyond this is a typing slip, and frames + 2 must not overflow.
constexpr int MAX_FRAMES = 100000;
// A window side beyond this is a typing slip too.
constexpr int MAX_SIDE = 16384;

// Succeeds only if the number takes up the entire word: "12px" and an empty word fail, and so does
// a value too large for an int. A minus sign is accepted, so callers check the range themselves.
bool ReadInt(const std::string& word, int& out) {
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, out);
  return error == std::errc() && ptr == end;
}

// "800x1280": a window size, each side 1 to MAX_SIDE pixels.
bool ReadSize(const std::string& word, Vec2& size) {
  // Splits at the first x, so "800x1280x2" leaves "1280x2" for the height, which ReadInt refuses.
  const auto x = word.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !ReadInt(word.substr(0, x), w) || !ReadInt(word.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > MAX_SIDE || h > MAX_SIDE) return false;
  size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

// Takes either one word, "@name", or two whole numbers, and moves `at` past what it used only on
// success. A lone "@" counts as no name and then fails as a number.
bool ReadPoint(const std::vector<std::string>& words, size_t& at, ScriptPoint& point) {
  if (at >= words.size()) return false;
  if (words[at].size() > 1 && words[at][0] == '@') {
    point.objectName = words[at++].substr(1);
    return true;
  }
  int x = 0, y = 0;
  if (at + 1 >= words.size() || !ReadInt(words[at], x) || !ReadInt(words[at + 1], y)) return false;
  point.pixels = {static_cast<float>(x), static_cast<float>(y)};
  at += 2;
  return true;
}

// Needs at least one word, which Parse ensures by skipping blank lines. The arguments are consumed
// left to right through `at`, so the order of the blocks below is the order of words in a line.
std::optional<ScriptLine> ReadLine(const std::vector<std::string>& words, int number) {
  for (const Verbs& v : VERBS) {
    if (words[0] != v.word) continue;
    ScriptLine line;
    line.verb = v.verb, line.number = number;
    size_t at = 1;
    if (v.points >= 1 && !ReadPoint(words, at, line.from)) return std::nullopt;
    if (v.points >= 2 && !ReadPoint(words, at, line.to)) return std::nullopt;
    if (v.verb == ScriptLine::Verb::WAIT || v.verb == ScriptLine::Verb::DRAG) {
      // A drag may omit its count: "drag 0 0 100 0" plays with 10 frames. For a wait, -1 marks the
      // count as still missing.
      line.frames = v.verb == ScriptLine::Verb::DRAG ? 10 : -1;
      if (at < words.size() && (!ReadInt(words[at++], line.frames) || line.frames < 1 || line.frames > MAX_FRAMES))
        return std::nullopt;
      if (line.frames < 0) return std::nullopt;  // wait needs its count
    }
    if (v.verb == ScriptLine::Verb::KEY) {
      if (at >= words.size()) return std::nullopt;
      const std::string& name = words[at++];
      if (words[0] == "key") {
        const auto press = KeyNamed(name);
        if (!press) return std::nullopt;
        line.press = *press;
      } else {
        const auto button = PadButtonNamed(name);
        if (!button) return std::nullopt;
        // A pad button fills in only the key and leaves the rest of the press at its defaults.
        line.press.key = *button;
      }
    }
    if (v.verb == ScriptLine::Verb::SAFE_AREA) {
      int insets[4];
      // All four insets must be given, each from 0 to MAX_SIDE.
      for (int& inset : insets)
        if (at >= words.size() || !ReadInt(words[at++], inset) || inset < 0 || inset > MAX_SIDE) return std::nullopt;
      line.safeArea = {static_cast<float>(insets[0]), static_cast<float>(insets[1]), static_cast<float>(insets[2]),
                       static_cast<float>(insets[3])};
    }
    if (v.verb == ScriptLine::Verb::SCREENSHOT || v.verb == ScriptLine::Verb::CONTROLS || v.verb == ScriptLine::Verb::TEXTS) {
      if (at >= words.size()) return std::nullopt;
      line.file = words[at++];
    }
    if (v.verb == ScriptLine::Verb::POINTER) {
      if (at >= words.size() || (words[at] != "finger" && words[at] != "mouse")) return std::nullopt;
      line.finger = words[at++] == "finger";
    }
    if (v.verb == ScriptLine::Verb::RESIZE && (at >= words.size() || !ReadSize(words[at++], line.size)))
      return std::nullopt;
    // Leftover words refuse the line, so "quit now" is an error rather than a quit.
    if (at != words.size()) return std::nullopt;
    return line;
  }
  return std::nullopt;
}

// Rectangles that don't meet give a zero width or height, never a negative one: spans 0 to 10 and
// 20 to 30 give x = 20 and a width of max(0, 10 - 20) = 0.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}

// Walks the tree depth first; an object that is inactive, has no rectangle or is almost fully
// faded hides its whole subtree from the report. `clip` is passed by value, so narrowing it
// affects only descendants, not siblings.
void Report(const Scene& scene, const GameObject& o, ScreenRect clip, std::ostringstream& out) {
  if (!o.activeSelf() || !o.rect || UiSystem::GroupAlpha(o) < 0.01f) return;
  const UiSystem& ui = scene.ui();
  Vec2 scale;
  const ScreenRect rect = ui.Place(o, scene.screenSize, &scale);
  if (const Button* button = o.GetComponent<Button>();
      button && button->enabled && ui.Reachable(o, scene.screenSize)) {
    // A control is listed only when its entire touch area lies inside the clip, so one half
    // scrolled out of a list is left out. A text needs only some part showing.
    const ScreenRect area = ui.TouchArea(o, scene.screenSize), seen = Intersect(area, clip);
    if (seen.w == area.w && seen.h == area.h)
      out << "control " << o.name << " " << area.x << " " << area.y << " " << area.w << " " << area.h << "\n";
  }
  if (const Text* text = o.GetComponent<Text>();
      text && text->enabled && !text->text.empty() && Intersect(rect, clip).w > 0 && Intersect(rect, clip).h > 0)
    out << "text " << o.name << " " << text->fontSize * scale.y << "\n";
  // Narrowed after the object's own entries, so a scroll view's own control or text is measured
  // against the outer clip.
  if (o.GetComponent<ScrollView>()) clip = Intersect(clip, rect);
  for (const auto& child : o.children()) Report(scene, *child, clip, out);
}

}  // namespace

// The canvas itself gets no entry, only its descendants. With the canvas inactive, the report is
// just the screen and safe-area lines.
std::string ControlsReport(const Scene& scene) {
  std::ostringstream out;
  const SafeArea& safe = scene.safeArea;
  out << "screen " << scene.screenSize.x << " " << scene.screenSize.y << "\n";
  out << "safe " << safe.left << " " << safe.top << " " << safe.right << " " << safe.bottom << "\n";
  if (scene.canvas().activeSelf())
    for (const auto& child : scene.canvas().children())
      Report(scene, *child, {0, 0, scene.screenSize.x, scene.screenSize.y}, out);
  return out.str();
}

std::variant<ScriptPlayer, std::string> ScriptPlayer::Parse(const std::string& text) {
  ScriptPlayer player;
  std::istringstream in(text);
  std::string raw;
  // Blank and comment lines are counted too, so the number in a message matches the line in the
  // file.
  for (int number = 1; std::getline(in, raw); ++number) {
    std::istringstream words_in(raw);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') continue;
    auto line = ReadLine(words, number);
    if (!line) return "script line " + std::to_string(number) + " cannot be read: " + raw;
    player.lines_.push_back(*line);
  }
  return player;
}

std::variant<ScriptPlayer, std::string> ScriptPlayer::Load(const std::filesystem::path& file) {
  const std::string cannot = "cannot read script " + file.string();
  // A folder or a pipe would read as an empty script, or never end.
  std::error_code error;
  // A missing file ends here as well: the overload taking an error code returns false instead of
  // throwing.
  if (!std::filesystem::is_regular_file(file, error)) return cannot;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // An empty file sets the failure flag on `text`, not on `in`, so it passes the next check and
  // parses as a script without lines.
  if (in) text << in.rdbuf();
  if (!in) return cannot;
  auto parsed = Parse(text.str());
  if (auto* problem = std::get_if<std::string>(&parsed)) return file.string() + ": " + *problem;
  return parsed;
}

// Names are looked up when the line plays, not when it is parsed, so an object is found where it
// is at that moment. The message takes its number from lines_[next_], so this must run before
// next_ moves on.
std::optional<Vec2> ScriptPlayer::Resolve(const ScriptPoint& point, Scene& scene, std::string& error) const {
  if (point.objectName.empty()) return point.pixels;
  if (const GameObject* found = scene.FindVisible(point.objectName)) return scene.ScreenCentre(*found);
  error = "script line " + std::to_string(lines_[next_].number) + ": no shown object named " + point.objectName;
  return std::nullopt;
}

ScriptPlayer::Frame ScriptPlayer::BeforeFrame(Scene& scene) {
  Frame frame;
  // Once the lines have run out, every further call asks to quit.
  if (finished()) {
    frame.quit = true;
    return frame;
  }
  const ScriptLine& line = lines_[next_];
  using Verb = ScriptLine::Verb;
  int lineFrames = 1;
  switch (line.verb) {
    case Verb::WAIT:
      lineFrames = line.frames;
      break;
    case Verb::PRESS: case Verb::MOVE: case Verb::RELEASE: case Verb::CLICK:
      // Returning here skips the counters at the end, so a failed line stays the current one, with
      // the reason in frame.error.
      if (!Point(line, scene, frame, lineFrames)) return frame;
      break;
    case Verb::DRAG:
      if (!Drag(line, scene, frame, lineFrames)) return frame;
      break;
    case Verb::BACK:
      scene.input().actions.push_back(Action::BACK);
      break;
    case Verb::KEY:
      lineFrames = 2;  // down on the first frame, up on the second
      if (frameInLine_ == 0) scene.input().KeyDown(line.press);
      else scene.input().KeyUp(line.press.key);
      break;
    case Verb::SCREENSHOT:
      frame.screenshots.push_back(line.file);
      break;
    case Verb::CONTROLS:
      frame.controls.push_back(line.file);
      break;
    case Verb::TEXTS:
      frame.texts.push_back(line.file);
      break;
    case Verb::SAFE_AREA:
      scene.safeArea = line.safeArea;
      break;
    case Verb::RESIZE: {
      // Parsing allows sides up to MAX_SIDE; this applies the screen's own limit. The scene and
      // the caller both get the limited size, so they agree.
      const Vec2 size{std::min(line.size.x, static_cast<float>(MAX_SCREEN_SIDE)),
                      std::min(line.size.y, static_cast<float>(MAX_SCREEN_SIDE))};
      if (!(size == line.size))
        Log("script line " + std::to_string(line.number) + ": a window side is at most " +
            std::to_string(MAX_SCREEN_SIDE) + " pixels; resized to " + std::to_string(static_cast<int>(size.x)) +
            "x" + std::to_string(static_cast<int>(size.y)));
      scene.screenSize = size;
      frame.resize = size;
      break;
    }
    case Verb::POINTER:
      scene.input().pointerIsTouch = line.finger;
      break;
    case Verb::QUIT:
      frame.quit = true;
      break;
  }
  // "wait 3" comes through here with the counter reaching 1, 2 and then 3, and only the third call
  // moves to the next line.
  if (++frameInLine_ >= lineFrames) {
    frameInLine_ = 0;
    ++next_;
  }
  return frame;
}

bool ScriptPlayer::Point(const ScriptLine& line, Scene& scene, Frame& frame, int& lineFrames) {
  Input& input = scene.input();
  using Verb = ScriptLine::Verb;
  if (line.verb == Verb::CLICK) lineFrames = 2;
  // The release doesn't look the target up again, so a click still completes when its press hid or
  // moved the object.
  if (line.verb == Verb::CLICK && frameInLine_ == 1) {
    input.pointerWentUp = true, input.pointerHeld = false, input.pointerMoved = true;
    return true;
  }
  const auto at = Resolve(line.from, scene, frame.error);
  if (!at) return false;
  input.pointerPosition = *at, input.pointerMoved = true;
  // A move leaves pointerHeld alone, so press, move and release on separate lines add up to a
  // drag.
  if (line.verb == Verb::PRESS || line.verb == Verb::CLICK) input.pointerWentDown = input.pointerHeld = true;
  if (line.verb == Verb::RELEASE) input.pointerWentUp = true, input.pointerHeld = false;
  return true;
}

bool ScriptPlayer::Drag(const ScriptLine& line, Scene& scene, Frame& frame, int& lineFrames) {
  Input& input = scene.input();
  // One frame to press and one to release are added: 10 gives 12, with the press at 0, movement at
  // 1 to 10 and the release at 11.
  lineFrames = line.frames + 2;
  if (frameInLine_ == 0) {
    auto from = Resolve(line.from, scene, frame.error);
    auto to = Resolve(line.to, scene, frame.error);
    if (!from || !to) return false;
    // Both ends are fixed on the first frame, so the path stays straight even if the dragged
    // object follows the pointer.
    dragFrom_ = *from, dragTo_ = *to;
    input.pointerPosition = dragFrom_;
    input.pointerWentDown = input.pointerHeld = true;
  } else if (frameInLine_ <= line.frames) {
    // The last moving frame gives t = 10 / 10 = 1, so the pointer is already at the end before the
    // release. ReadLine's minimum of one frame keeps the divisor above zero.
    const float t = static_cast<float>(frameInLine_) / static_cast<float>(line.frames);
    input.pointerPosition = dragFrom_ + (dragTo_ - dragFrom_) * t;
  } else {
    input.pointerPosition = dragTo_;
    input.pointerWentUp = true, input.pointerHeld = false;
  }
  input.pointerMoved = true;
  return true;
}

}  // namespace engine
