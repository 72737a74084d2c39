#include <cmath>

#include "images.h"

namespace assets {

namespace {

// As tall as the window is by default, since the picture's height is drawn to the window's; it is stretched
// sideways, and nothing in it changes quickly across, so a narrow picture is as good as a wide one.
constexpr int WIDTH = 160;
constexpr int HEIGHT = 720;
// The ruling is laid out on a page 1024 pixels tall.
constexpr double PAGE = 1024.0 / HEIGHT;
constexpr double LINE_SPACING = 56.0;

// Faint ruled lines, like an exercise book's page, each a little brighter along its upper edge.
double Ruling(double y)
{
    const double offset = std::fmod(y * PAGE - 20.0, LINE_SPACING);
    const double fromLine = offset < 0.0 ? offset + LINE_SPACING : offset;
    const double core = std::exp(-std::pow(fromLine - 1.5, 2.0) / 1.2);
    const double glow = 0.25 * std::exp(-std::pow(fromLine - 1.5, 2.0) / 14.0);
    return core + glow;
}

}

// The menus' picture is stretched sideways to any window shape while its height stays put, so everything in it
// varies smoothly across and only its horizontal lines carry detail.
Canvas MakeBackground()
{
    const Colour top = Rgb(0.12, 0.19, 0.43);
    const Colour bottom = Rgb(0.035, 0.055, 0.16);
    const Colour glowColour = Rgb(0.26, 0.38, 0.68);
    const Colour lineColour = Rgb(0.55, 0.68, 0.95);
    Canvas canvas(WIDTH, HEIGHT);
    canvas.Paint([&](Vec2 p) {
        const double u = p.x / WIDTH - 0.5;
        const double v = p.y / HEIGHT;
        Colour c = Lerp(top, bottom, SmoothStep(0.0, 1.0, v));
        // A soft light behind the title, a third of the way down.
        const double glow = std::exp(-(u * u / 0.09 + (v - 0.32) * (v - 0.32) / 0.05));
        c = Lerp(c, glowColour, 0.42 * glow);
        const double fade = SmoothStep(0.0, 0.12, v) * SmoothStep(1.0, 0.85, v) * (1.0 - 0.55 * SmoothStep(0.15, 0.5, std::abs(u)));
        c = Lerp(c, lineColour, 0.085 * fade * Ruling(p.y));
        const double vignette = 1.0 - 0.32 * SmoothStep(0.2, 0.5, std::abs(u)) - 0.18 * SmoothStep(0.7, 1.0, v);
        c = Scaled(c, vignette);
        // A dither of under one level keeps the gradient free of bands.
        const double dither = (Noise(p.x * 0.9, p.y * 0.9, 31) - 0.5) / 255.0;
        return Colour{c.r + dither, c.g + dither, c.b + dither, 1.0};
    });
    return canvas;
}

}
