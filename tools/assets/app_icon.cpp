#include "app_icon.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

Colour WithAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

// Paints `top` over `under` by its alpha.
Colour Over(Colour under, Colour top)
{
    const double a = top.a + under.a * (1.0 - top.a);
    if (a <= 0.0) {
        return under;
    }
    const auto mix = [&](double t, double u) { return (t * top.a + u * under.a * (1.0 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// A stick from `a` to `b`, shaded as a rounded rod: light along its middle, darker at its sides.
Colour Rod(Vec2 p, Vec2 a, Vec2 b, double halfWidth, Colour wood)
{
    const Vec2 axis = b - a;
    const double h = std::clamp(Dot(p - a, axis) / Dot(axis, axis), 0.0, 1.0);
    const double across = Length(p - (a + axis * h)) / halfWidth;
    const double roundness = std::sqrt(std::max(0.0, 1.0 - std::min(1.0, across) * std::min(1.0, across)));
    return WithAlpha(Scaled(wood, 0.72 + 0.3 * roundness), Coverage(CapsuleDistance(p, a, b, halfWidth)));
}

// The icon's picture on its tile; `bleed` fills the whole square with the tile's blue and shrinks the
// picture on it by `scale` round the middle.
Canvas DrawIcon(int size, bool bleed, double scale)
{
    const double s = size;
    // Strokes keep at least two pixels across, or the smallest icons lose the match.
    const double stickHalf = std::max(0.05 * s, 1.0);
    const double headRadius = std::max(0.1 * s, 2.0);
    const Vec2 foot{0.27 * s, 0.76 * s};
    const Vec2 tip{0.64 * s, 0.30 * s};
    const Vec2 head = tip + (tip - foot) * (0.6 * headRadius / Length(tip - foot));
    const bool detailed = size >= 48;

    Canvas canvas(size, size);
    canvas.Paint([&](Vec2 pixel) {
        const Vec2 middle{s / 2.0, s / 2.0};
        const Vec2 p = middle + (pixel - middle) * (1.0 / scale);
        // A rounded tile in the board's blue, lighter at the top.
        const double margin = s / 16.0;
        const double tile = RoundedBoxDistance(p, middle, {s / 2.0 - margin, s / 2.0 - margin}, 0.2 * s);
        const Colour blue = Lerp(Rgb(0.18, 0.27, 0.64), Rgb(0.07, 0.10, 0.33), SmoothStep(0.0, s, pixel.y));
        Colour c = bleed ? blue
                         : WithAlpha(Lerp(blue, Rgb(0.35, 0.45, 0.85), 0.5 * SmoothStep(-std::max(1.5, 0.03 * s), 0.0, tile)),
                                     Coverage(tile));
        if (detailed) {
            // An equals sign of two fixed sticks, pale grey, in the lower right.
            const Colour ash = Rgb(0.86, 0.87, 0.90);
            const double half = 0.035 * s;
            c = Over(c, Rod(p, {0.60 * s, 0.66 * s}, {0.80 * s, 0.66 * s}, half, ash));
            c = Over(c, Rod(p, {0.60 * s, 0.78 * s}, {0.80 * s, 0.78 * s}, half, ash));
        }
        // The movable match, tilted as if being picked up.
        c = Over(c, Rod(p, foot, tip, stickHalf, Rgb(0.96, 0.82, 0.58)));
        const Vec2 q = (p - head) * (1.0 / headRadius);
        const double light = std::clamp(0.75 - 0.45 * q.x - 0.55 * q.y, 0.3, 1.2);
        Colour red = Scaled(Rgb(0.86, 0.17, 0.11), light);
        if (detailed) {
            red = Lerp(red, Rgb(1.0, 1.0, 1.0), 0.5 * std::exp(-Dot(q + Vec2{0.35, 0.35}, q + Vec2{0.35, 0.35}) * 12.0));
        }
        return Over(c, WithAlpha(red, Coverage(CircleDistance(p, head, headRadius))));
    });
    return canvas;
}

}

Canvas MakeIcon(int size) { return DrawIcon(size, false, 1.0); }

Canvas MakeMaskableIcon(int size) { return DrawIcon(size, true, 0.8); }

}
