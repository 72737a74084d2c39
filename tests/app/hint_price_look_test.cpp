/*
 * Runs the game binary once to open the hint panel, saving a screenshot and a list of control
 * boxes from the same screen. The test then scans a band of pixels in each of three buttons for
 * whatever stands out from the button's face, and compares the middle of that with the middle of
 * the button.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Box {
  int x, y, w, h;
};

// Each button of the hint panel shows its price or reward as a figure and a coin: the pair, as drawn with the
// game's own font, stands in the middle of its button.
TEST(HintPriceLook, ThePriceAndItsCoinAreCentredOnTheirButton) {
  const fs::path folder = fs::temp_directory_path() / ("stickfix_hint_look-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  const fs::path shot = folder / "hint.png", controls = folder / "controls.txt", script = folder / "script.txt";
  std::ofstream(script) << "wait 40\nclick @HintButton\nwait 30\nscreenshot " << shot.string() << "\ncontrols "
                        << controls.string() << "\n";
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(STICKFIX_BINARY) +
                              "' --size 1280x720 --level 1:1 --data-dir '" + (folder / "data").string() +
                              "' --script '" + script.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::map<std::string, Box> buttons;
  std::ifstream in(controls);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name;
    float x, y, w, h;
    // Lines of another kind or shape are skipped, and fractions of a pixel are cut off.
    if (words >> kind >> name >> x >> y >> w >> h && kind == "control")
      buttons[name] = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
  }
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Rows are pitch bytes apart, which may be more than four times the width.
  auto pixel = [&](int x, int y) { return static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4; };
  for (const char* name : {"ShowClueButton", "ShowAnswerButton", "WatchAdButton"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(buttons.count(name));
    // For a button at y 200 and 100 high, the band runs from row 252 up to, not including, 284.
    const Box b = buttons[name];
    // The lower row of the button's face, where the coins are, clear of its rounded sides.
    const int top = b.y + b.h * 52 / 100, bottom = b.y + b.h * 84 / 100;
    const int left = b.x + b.w * 6 / 100, right = b.x + b.w * 94 / 100;
    const Uint8* face = pixel(left, (top + bottom) / 2);
    // The ends start crossed, so a band with nothing drawn leaves from above to and fails the
    // check below.
    int from = right, to = left;
    for (int x = left; x < right; ++x)
      for (int y = top; y < bottom; ++y) {
        const Uint8* p = pixel(x, y);
        // The differences of the three colours are summed: 30 in each makes 90 and still counts as
        // face, 31 in each does not.
        if (std::abs(p[0] - face[0]) + std::abs(p[1] - face[1]) + std::abs(p[2] - face[2]) > 90)
          from = std::min(from, x), to = std::max(to, x);
      }
    ASSERT_LT(from, to) << "nothing drawn";
    EXPECT_NEAR((from + to) / 2.0, b.x + b.w / 2.0, 4);
  }
  SDL_FreeSurface(picture);
  fs::remove_all(folder);
}

}  // namespace
