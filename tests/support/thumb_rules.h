#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The rules a screen keeps for a thumb, checked over what a script's `controls` step wrote: every control's
// touch area at least 44 by 44 CSS pixels, none overlapping another or nearer to it than 4, all inside the
// safe area, and no text under 12. `cssPixel` is window pixels to a CSS pixel (1 on a desktop).
// Returns one line per fault, empty when all hold.
inline std::vector<std::string> ThumbRuleFaults(const std::string& report, float cssPixel = 1) {
  struct Area {
    std::string name;
    float x, y, w, h;
  };
  std::vector<Area> controls;
  std::vector<std::string> faults;
  float screenW = 0, screenH = 0, left = 0, top = 0, right = 0, bottom = 0;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name;
    words >> kind;
    if (kind == "screen") words >> screenW >> screenH;
    if (kind == "safe") words >> left >> top >> right >> bottom;
    if (kind == "control") {
      Area a;
      words >> a.name >> a.x >> a.y >> a.w >> a.h;
      controls.push_back(a);
    }
    float pixels = 0;
    // A text's size follows the canvas, whose whole device pixels round its scale by up to half a percent.
    if (kind == "text" && words >> name >> pixels && pixels < 12 * cssPixel * 0.995f)
      faults.push_back("text " + name + " is " + std::to_string(pixels / cssPixel) + " CSS px");
  }
  const float slack = 0.01f;  // rounding of the layout
  for (size_t i = 0; i < controls.size(); ++i) {
    const Area& a = controls[i];
    if (std::min(a.w, a.h) < 44 * cssPixel - slack)
      faults.push_back(a.name + " is " + std::to_string(a.w / cssPixel) + "x" + std::to_string(a.h / cssPixel));
    if (a.x < left - slack || a.y < top - slack || a.x + a.w > screenW - right + slack ||
        a.y + a.h > screenH - bottom + slack)
      faults.push_back(a.name + " leaves the safe area");
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Area& b = controls[j];
      const float dx = std::max({0.0f, b.x - (a.x + a.w), a.x - (b.x + b.w)});
      const float dy = std::max({0.0f, b.y - (a.y + a.h), a.y - (b.y + b.h)});
      if (std::max(dx, dy) < 4 * cssPixel - slack) faults.push_back(a.name + " and " + b.name + " are nearer than 4 px");
    }
  }
  return faults;
}
