/*
 * Turns the words of the command line into an Options, or into a message about the first word that
 * is wrong. ParseOptions walks the words once and hands number-like values to the small readers,
 * which accept a word only if all of it fits. Nothing is printed here: the caller shows the
 * message and the usage text.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

namespace app {
namespace {

template <class Int>
bool ReadNumber(std::string_view word, Int& out) {
  // from_chars stops at the first character that doesn't fit, so "12x" leaves ptr at the x and is
  // refused, as is a number too large for Int. It skips no blanks and takes no plus sign, and a
  // minus only for signed types.
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, out);
  return !word.empty() && error == std::errc() && ptr == end;
}

// "AxB" with both sides read by ReadNumber; `separator` is 'x' for sizes, ':' for levels.
bool ReadPair(std::string_view word, char separator, int& first, int& second) {
  // Splits at the first separator: "1280x720" gives 1280 and 720, while "1x2x3" fails because
  // "2x3" is no number. On failure `first` may already be written.
  const auto at = word.find(separator);
  return at != std::string_view::npos && ReadNumber(word.substr(0, at), first) &&
         ReadNumber(word.substr(at + 1), second);
}

// "L,T,R,B": four insets, each 0 to MAX_WINDOW_SIDE.
bool ReadInsets(std::string_view word, std::array<int, 4>& insets) {
  for (size_t i = 0; i < insets.size(); ++i) {
    const auto comma = word.find(',');
    const bool last = i + 1 == insets.size();
    // A comma must follow each number but the last: "0,48,0" fails at its third number for want of
    // one, "0,48,0,20,5" at its fourth for having one.
    if (last != (comma == std::string_view::npos)) return false;
    if (!ReadNumber(word.substr(0, comma), insets[i]) || insets[i] < 0 || insets[i] > MAX_WINDOW_SIDE) return false;
    if (!last) word.remove_prefix(comma + 1);
  }
  return true;
}

}  // namespace

// The ranges and the default size are written out here, so they must be changed together with
// MAX_PACK, MAX_LEVEL and the defaults in Options.
std::string Usage() {
  return "usage: stickfix [options]\n"
         "  --size WxH        window size in pixels (default: the size it had when the game last closed,\n"
         "                    else 1280x720)\n"
         "  --fullscreen      fill the screen\n"
         "  --renderer R      draw with the software or the accelerated renderer (default: whichever\n"
         "                    suits the machine)\n"
         "  --data-dir DIR    keep saved progress in DIR instead of the per-user data folder\n"
         "  --assets DIR      read the game's data from DIR\n"
         "  --level P:L       open level L (1-100) of pack P (1-5) straight away\n"
         "  --frames N        quit after N frames\n"
         "  --screenshot FILE write the last frame to FILE (PNG) on exit\n"
         "  --script FILE     play the automation script FILE, then quit\n"
         "  --seed N          seed the random source with N\n"
         "  --date YYYY-MM-DD play as if the clock's date were this day (the time of day stays)\n"
         "  --safe-area L,T,R,B  keep controls L, T, R and B window pixels in from the left, top, right\n"
         "                    and bottom edges, as on a phone with a notch (default 0,0,0,0)\n"
         "  --language CODE   show the game in this language (en, de, es, fr, it, pt_BR, ru) instead of\n"
         "                    the one the locale asks for\n"
         "  --help            show this text\n";
}

// Words are read left to right, and a repeated option overrides the earlier one. --help doesn't
// end the reading, so a wrong word after it still gives a message.
std::variant<Options, std::string> ParseOptions(std::span<const char* const> args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--help") {
      options.help = true;
      continue;
    }
    if (flag == "--fullscreen") {
      options.fullscreen = true;
      continue;
    }
    // A new option with a value needs both a place in this list and a branch below; without the
    // branch its value would land in the last else, as the script.
    const bool takesValue = flag == "--size" || flag == "--data-dir" || flag == "--assets" || flag == "--frames" ||
                            flag == "--screenshot" || flag == "--script" || flag == "--level" || flag == "--seed" ||
                            flag == "--renderer" || flag == "--safe-area" || flag == "--language" || flag == "--date";
    if (!takesValue) return "unknown option: " + std::string(flag);
    if (i + 1 >= args.size()) return std::string(flag) + " needs a value";
    // Steps past the value so that the loop doesn't read it as an option; it is taken even if it
    // starts with dashes.
    const std::string_view value = args[++i];
    const std::string bad = "bad value for " + std::string(flag) + ": " + std::string(value);
    if (flag == "--size") {
      int w = 0, h = 0;
      if (!ReadPair(value, 'x', w, h) || w < 1 || h < 1) return bad;
      // Well formed but too large, so the message names the limit.
      if (w > MAX_WINDOW_SIDE || h > MAX_WINDOW_SIDE)
        return bad + " (a side is at most " + std::to_string(MAX_WINDOW_SIDE) + " pixels)";
      options.width = w, options.height = h;
      options.sizeGiven = true;
    } else if (flag == "--renderer") {
      if (value == "software")
        options.renderer = Options::Renderer::SOFTWARE;
      else if (value == "accelerated")
        options.renderer = Options::Renderer::ACCELERATED;
      else
        return bad;
    } else if (flag == "--level") {
      int pack = 0, level = 0;
      // Both numbers count from 1, as players see them; LevelOpener takes one off each.
      if (!ReadPair(value, ':', pack, level) || pack < 1 || pack > MAX_PACK || level < 1 || level > MAX_LEVEL)
        return bad;
      options.level = LevelChoice{pack, level};
    } else if (flag == "--frames") {
      int frames = 0;
      if (!ReadNumber(value, frames) || frames < 1) return bad;
      options.frames = frames;
    } else if (flag == "--safe-area") {
      if (!ReadInsets(value, options.safeArea)) return bad;
    } else if (flag == "--seed") {
      // Unsigned, so "-1" is refused; 0 is a seed like any other, since the optional tells it from
      // none given.
      unsigned seed = 0;
      if (!ReadNumber(value, seed)) return bad;
      options.seed = seed;
    } else if (flag == "--date") {
      options.date = daily::ParseDate(value);
      if (!options.date) return bad;
    } else if (value.empty()) {
      // Stands before the options that take plain text, so none of them gets an empty value;
      // ReadNumber refuses an empty word itself.
      return bad;
    } else if (flag == "--data-dir") {
      options.dataDir = std::filesystem::path(value);
    } else if (flag == "--assets") {
      options.assets = std::filesystem::path(value);
    } else if (flag == "--language") {
      // The code becomes a catalogue's file name in main, so only letters, "_" and "-" pass:
      // "pt_BR" does, "de.mo" doesn't.
      if (value.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-") != std::string_view::npos)
        return bad;
      options.language = std::string(value);
    } else if (flag == "--screenshot") {
      options.screenshot = std::string(value);
    } else {
      // Only --script is left of the options listed above.
      options.script = std::string(value);
    }
  }
  return options;
}

}  // namespace app
