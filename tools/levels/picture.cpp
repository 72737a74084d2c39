/*
 * Draws the packs as one SVG text: a legend on top, then a strip per pack with level number
 * running right and grade running up. PacingPicture first finds the highest grade of all packs, so
 * that the strips share one scale, then appends each strip's frame, grid, new insights, grade line
 * and level symbols. Later elements cover earlier ones, so the order of appending matters.
 * Summarise supplies the new insights and needs the packs in order, with one `seen` set carried
 * through.
 */
#include "tools/levels/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace levels {
namespace {

constexpr double LEFT = 50, TOP = 80, STEP = 9, STRIP = 150, GAP = 30;
// Indexed by the numeric value of StickMove, so the order must follow that enum; an entry left out
// would be a null pointer.
constexpr const char* COLOURS[STICK_MOVES] = {"#3b6fb6", "#3f9a4c", "#93c47d", "#e8872a", "#d8483f", "#9b59b6"};

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

const char* Colour(StickMove move) { return COLOURS[static_cast<int>(move)]; }

// A two-move level's shape: a square when its first move gets nearer, a diamond for a detour, a
// triangle when the first move leaves no symbol.
std::string Symbol(double x, double y, const Kind& kind) {
  const std::string fill = Colour(kind.moves[0]);
  if (kind.sticks == 1)
    return "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"3.5\" fill=\"" + fill + "\"/>";
  // Begins with the quote that closes the shape's last attribute, so each branch below must leave
  // that attribute open.
  const std::string look = "\" fill=\"" + fill + "\" stroke=\"" + Colour(kind.moves[1]) + "\" stroke-width=\"2\"/>";
  switch (kind.path) {
    case Path::DETOUR:
      return "<polygon points=\"" + Number(x) + "," + Number(y - 5) + " " + Number(x + 5) + "," + Number(y) + " " +
             Number(x) + "," + Number(y + 5) + " " + Number(x - 5) + "," + Number(y) + look;
    case Path::NO_SYMBOL:
      return "<polygon points=\"" + Number(x) + "," + Number(y - 5) + " " + Number(x + 5) + "," + Number(y + 4) +
             " " + Number(x - 5) + "," + Number(y + 4) + look;
    default:
      return "<rect x=\"" + Number(x - 4) + "\" y=\"" + Number(y - 4) + "\" width=\"8\" height=\"8" + look;
  }
}

// `extra` follows a closing quote directly and so must start with a space. `text` goes in
// unescaped and must hold no markup characters.
std::string Text(double x, double y, const std::string& text, const char* extra = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" + extra + ">" + text + "</text>\n";
}

}  // namespace

std::string PacingPicture(const std::vector<std::vector<LevelTraits>>& packs) {
  // Five packs make a picture of 50 + 900 + 40 = 990 by 80 + 5 * 180 = 980.
  const double width = LEFT + 100 * STEP + 40, height = TOP + packs.size() * (STRIP + GAP);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" +
                    Number(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n" +
                    "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  double x = LEFT;
  for (int m = 0; m < STICK_MOVES; ++m) {
    svg += Symbol(x, 20, Kind{1, {static_cast<StickMove>(m), static_cast<StickMove>(m)}, Path::ONE_MOVE});
    svg += Text(x + 8, 24, StickMoveName(static_cast<StickMove>(m)));
    x += 125;
  }
  x = LEFT;
  // The fill is the same for all three samples, so that only the shape tells the paths apart.
  const StickMove plain = StickMove::RESHAPE;
  for (Path path : {Path::NEARER, Path::DETOUR, Path::NO_SYMBOL}) {
    svg += Symbol(x, 45, Kind{2, {plain, StickMove::SAME_SIDE}, path});
    svg += Text(x + 10, 49, std::string("two moves, ") + PathName(path));
    x += 175;
  }
  svg += Text(x, 49, "(a two-move level: filled in one move's colour, rimmed in the other's)", " fill=\"#555555\"");
  // Starting at 4 keeps the scale above zero even without levels, as yOf divides by it.
  double top = 4;
  for (const auto& pack : packs)
    for (const LevelTraits& level : pack) top = std::max(top, level.grade);
  // Rounded up to a multiple of 4 so the top grid line falls on the frame: a highest grade of 9.3
  // gives 12.
  const double MAX_GRADE = 4 * std::ceil(top / 4);
  Insights seen = 0;
  for (std::size_t p = 0; p < packs.size(); ++p) {
    const double top = TOP + p * (STRIP + GAP), bottom = top + STRIP;
    // SVG's y grows downwards, hence the subtraction; on a scale of 12, grade 6 lies 75 above the
    // bottom.
    const auto yOf = [&](double grade) { return bottom - std::min(grade, MAX_GRADE) / MAX_GRADE * STRIP; };
    svg += Text(LEFT - 10, top - 6, "pack " + std::to_string(p + 1), " font-weight=\"bold\"");
    svg += "<rect fill=\"none\" stroke=\"#cccccc\" x=\"" + Number(LEFT - 10) + "\" y=\"" + Number(top) +
           "\" width=\"" + Number(100 * STEP + 10) + "\" height=\"" + Number(STRIP) + "\"/>\n";
    for (int grade = 0; grade <= MAX_GRADE; grade += 4) {
      svg += Text(LEFT - 30, yOf(grade) + 4, std::to_string(grade), " fill=\"#888888\"");
      svg += "<line x1=\"" + Number(LEFT - 10) + "\" x2=\"" + Number(LEFT + 100 * STEP) + "\" y1=\"" +
             Number(yOf(grade)) + "\" y2=\"" + Number(yOf(grade)) + "\" stroke=\"#eeeeee\"/>\n";
    }
    const PackSummary summary = Summarise(packs[p], seen);
    for (const NewInsight& fresh : summary.newInsights) {
      // An insight without a proper introduction has no level to point at, so its line stands at
      // the left, on the first level.
      const int at = fresh.introduced >= 0 ? fresh.introduced : 0;
      const double lx = LEFT + at * STEP;
      svg += "<line x1=\"" + Number(lx) + "\" x2=\"" + Number(lx) + "\" y1=\"" + Number(top) + "\" y2=\"" +
             Number(bottom) + "\" stroke=\"#999999\" stroke-dasharray=\"3,3\"/>\n";
      // The address difference is the insight's index, so `fresh` must be a reference into the
      // vector. Labels step down by 12 and wrap after five rows: index 4 adds 48, index 5 adds 0
      // again.
      svg += Text(lx + 3, top + 12 + 12 * (&fresh - summary.newInsights.data()) % 60, InsightName(fresh.insight),
                  " fill=\"#555555\" font-size=\"10\"");
    }
    std::string line;
    for (std::size_t i = 0; i < packs[p].size(); ++i)
      line += Number(LEFT + i * STEP) + "," + Number(yOf(packs[p][i].grade)) + " ";
    // Appended before the symbols, so that they lie on top of the line.
    svg += "<polyline points=\"" + line + "\" fill=\"none\" stroke=\"#bbbbbb\"/>\n";
    for (std::size_t i = 0; i < packs[p].size(); ++i)
      svg += Symbol(LEFT + i * STEP, yOf(packs[p][i].grade), packs[p][i].kind) + "\n";
    // The labels count levels from 1, so index 0 stands above "1".
    svg += Text(LEFT + 100 * STEP - 40, bottom + 14, "level 100", " fill=\"#888888\"");
    svg += Text(LEFT - 4, bottom + 14, "1", " fill=\"#888888\"");
  }
  return svg + "</svg>\n";
}

}  // namespace levels
