#pragma once

#include "canvas.h"

namespace assets {

// The app icon, drawn for each size rather than scaled, so the small ones stay crisp.
constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The window's own icon, which desktops show at 16 to 48 pixels; the themed sizes above serve the rest.
constexpr int WINDOW_ICON_SIZE = 64;

Canvas MakeIcon(int size);
// The same for a phone's home screen, which cuts it to its own shape: the blue to every edge, the match and
// the equals sign inside the middle circle (four fifths across) that every shape keeps.
constexpr int MASKABLE_ICON_SIZE = 512;
Canvas MakeMaskableIcon(int size);

}
