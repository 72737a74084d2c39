#pragma once

#include "canvas.h"

namespace assets {

// The app icon, drawn for each size rather than scaled, so the small ones stay crisp.
constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int WINDOW_ICON_SIZE = 256;

Canvas MakeIcon(int size);

}
