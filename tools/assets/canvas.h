#pragma once

#include <string>
#include <vector>

#include "shapes.h"

namespace assets {

// Straight (not premultiplied) RGBA, components 0 to 1.
struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
};

Colour Rgb(double r, double g, double b);
Colour Scaled(Colour c, double factor);
Colour Lerp(Colour from, Colour to, double t);

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Sets every pixel from a function of its centre in pixel coordinates (y down).
    template <typename Shader>
    void Paint(Shader shader)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<std::size_t>(y * width + x)] = shader(Vec2{x + 0.5, y + 0.5});
            }
        }
    }

    bool SavePng(const std::string& path) const;

private:
    int width;
    int height;
    std::vector<Colour> pixels;
};

}
