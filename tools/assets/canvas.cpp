/*
 * Holds the colour arithmetic the pictures are painted with and writes a finished canvas to a PNG
 * through an SDL surface. Colours stay as doubles until SavePng, which turns them into bytes and
 * picks three or four channels.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assets {

Colour Rgb(double r, double g, double b) { return {r, g, b, 1.0}; }

// Alpha is left alone, so shading a colour does not alter how much it covers.
Colour Scaled(Colour c, double factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Colour Lerp(Colour from, Colour to, double t)
{
    // t is not clamped: a value outside 0 to 1 runs past the end colours.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Canvas::Canvas(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height))
{
}

bool Canvas::SavePng(const std::string& path) const
{
    // Clamping comes first, since a value such as 1.002 would otherwise wrap round as a byte; 0.5
    // becomes 128.
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    // A picture with no see-through pixel is kept without an alpha channel, so the game knows at once that
    // it covers what lies under it.
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [&](const Colour& c) { return byte(c.a) == 255; });
    const int channels = opaque ? 3 : 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, channels * 8,
                                                          opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        // Rows are found by pitch, because SDL may pad them: five RGB pixels take 15 bytes but a
        // row of 16.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Colour& c = pixels[static_cast<std::size_t>(y * width + x)];
            std::uint8_t* pixel = row + x * channels;
            pixel[0] = byte(c.r);
            pixel[1] = byte(c.g);
            pixel[2] = byte(c.b);
            if (!opaque) {
                pixel[3] = byte(c.a);
            }
        }
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
}
