#include "images.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

const Colour WHITE = Rgb(1.0, 1.0, 1.0);

Colour WithAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

struct Normal {
    double x;
    double y;
    double z;
};

// Light from the upper left, in front of the picture (y points down the image).
double Lambert(Normal n)
{
    const double lx = -0.45, ly = -0.6, lz = 0.66;
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return (n.x * lx + n.y * ly + n.z * lz) / len;
}

// The stick: a wooden body and a rounded head at the top; the slot shares its outline.
constexpr int STICK_WIDTH = 48;
constexpr int STICK_HEIGHT = 320;
constexpr double STICK_AXIS = 24.0;
constexpr double BODY_HALF_WIDTH = 17.0;
const Vec2 HEAD_TOP{STICK_AXIS, 27.0};
const Vec2 HEAD_BOTTOM{STICK_AXIS, 35.0};
constexpr double HEAD_RADIUS = 21.0;

double BodyDistance(Vec2 p) { return RoundedBoxDistance(p, {STICK_AXIS, 172.0}, {BODY_HALF_WIDTH, 143.0}, 9.0); }
double HeadDistance(Vec2 p) { return CapsuleDistance(p, HEAD_TOP, HEAD_BOTTOM, HEAD_RADIUS); }
double StickDistance(Vec2 p) { return std::min(BodyDistance(p), HeadDistance(p)); }

struct StickLook {
    Colour wood;
    Colour grain;
    Colour charred; // the wood right under the head; the same as wood for an unburnt stick
    Colour head;
    double shine;
};

Colour Wood(Vec2 p, const StickLook& look)
{
    const double wobble = 2.5 * Noise(0.0, p.y * 0.012, 7);
    const double grain = 0.65 * Noise(p.x * 0.45 + wobble, p.y * 0.004, 1) + 0.35 * Noise(p.x * 1.4, p.y * 0.03, 2);
    const double streak = SmoothStep(0.72, 0.9, Noise(p.x * 0.7 + wobble, p.y * 0.01, 3));
    Colour c = Lerp(look.wood, look.grain, 0.55 * grain + 0.35 * streak);
    c = Lerp(look.charred, c, SmoothStep(55.0, 150.0, p.y));
    const double u = std::clamp((p.x - STICK_AXIS) / BODY_HALF_WIDTH, -1.0, 1.0);
    const double roundness = std::sqrt(1.0 - u * u);
    c = Scaled(c, 0.7 + 0.32 * roundness - 0.1 * u);
    const double underHead = 1.0 - SmoothStep(0.0, 7.0, HeadDistance(p));
    return Scaled(c, 1.0 - 0.3 * underHead);
}

Colour Head(Vec2 p, const StickLook& look)
{
    const Vec2 toAxis = p - HEAD_TOP;
    const Vec2 axis = HEAD_BOTTOM - HEAD_TOP;
    const double h = std::clamp(Dot(toAxis, axis) / Dot(axis, axis), 0.0, 1.0);
    const Vec2 q = (toAxis - axis * h) * (1.0 / HEAD_RADIUS);
    const Normal n{q.x, q.y, std::sqrt(std::max(0.0, 1.0 - Dot(q, q)))};
    const double light = std::max(0.0, Lambert(n));
    const double speckle = 0.92 + 0.08 * Noise(p.x * 0.8, p.y * 0.8, 11);
    Colour c = Scaled(look.head, (0.45 + 0.7 * light) * speckle);
    // A soft highlight where the surface faces halfway between the light and the viewer.
    const double hx = -0.45, hy = -0.6, hz = 1.66;
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double highlight = std::pow(std::max(0.0, (n.x * hx + n.y * hy + n.z * hz) / hl), 30.0);
    return Lerp(c, WHITE, look.shine * highlight);
}

Canvas PaintStick(const StickLook& look)
{
    Canvas canvas(STICK_WIDTH, STICK_HEIGHT);
    canvas.Paint([&](Vec2 p) {
        const double outline = StickDistance(p);
        Colour c = Lerp(Wood(p, look), Head(p, look), Coverage(HeadDistance(p)));
        // A darker rim keeps the outline readable on light and dark backgrounds alike.
        c = Scaled(c, 1.0 - 0.35 * SmoothStep(-3.0, 0.0, outline));
        return WithAlpha(c, Coverage(outline));
    });
    return canvas;
}

Normal Bevel(double distance, Vec2 outward, double width, bool raised)
{
    const double t = std::clamp(1.0 + distance / width, 0.0, 1.0);
    const double tilt = (raised ? 1.0 : -1.0) * 0.9 * SmoothStep(0.0, 1.0, t);
    return {outward.x * tilt, outward.y * tilt, 1.0};
}

Colour Gold(double light)
{
    const Colour dark = Rgb(0.66, 0.40, 0.05);
    const Colour base = Rgb(0.97, 0.74, 0.18);
    const Colour bright = Rgb(1.0, 0.94, 0.6);
    const double l = std::clamp(0.5 + (light - 0.66) * 1.3, 0.0, 1.0);
    return l < 0.5 ? Lerp(dark, base, l * 2.0) : Lerp(base, bright, (l - 0.5) * 2.0);
}

Vec2 StarGradient(Vec2 p, Vec2 centre, double radius, double inner)
{
    const double e = 0.5;
    const double dx = StarDistance(p + Vec2{e, 0.0}, centre, radius, inner) - StarDistance(p - Vec2{e, 0.0}, centre, radius, inner);
    const double dy = StarDistance(p + Vec2{0.0, e}, centre, radius, inner) - StarDistance(p - Vec2{0.0, e}, centre, radius, inner);
    const double len = std::max(1e-9, std::sqrt(dx * dx + dy * dy));
    return {dx / len, dy / len};
}

}

Canvas MakeStick()
{
    return PaintStick({Rgb(0.95, 0.82, 0.60), Rgb(0.80, 0.62, 0.40), Rgb(0.95, 0.82, 0.60), Rgb(0.82, 0.16, 0.11), 0.45});
}

// A fixed stick is a spent match: pale ash-grey wood and a burnt head, as bright against the
// board as a fresh one, but with none of its warm colour, so it reads as out of play.
Canvas MakeStickDark()
{
    return PaintStick({Rgb(0.86, 0.87, 0.90), Rgb(0.72, 0.74, 0.79), Rgb(0.52, 0.51, 0.52), Rgb(0.40, 0.38, 0.38), 0.1});
}

// Under a held stick: its outline with a wide soft edge, white for the game to tint and fade.
Canvas MakeStickShadow()
{
    Canvas canvas(STICK_WIDTH, STICK_HEIGHT);
    canvas.Paint([](Vec2 p) { return WithAlpha(WHITE, SmoothStep(8.0, -8.0, StickDistance(p))); });
    return canvas;
}

// An empty slot is a socket, not a ghost stick: a rim in the stick's outline over a faint fill,
// so a digit's empty segments never read as lit ones.
Canvas MakeSlot()
{
    constexpr double RIM = 7.0;
    constexpr double FILL = 0.25;
    Canvas canvas(STICK_WIDTH, STICK_HEIGHT);
    canvas.Paint([](Vec2 p) {
        const double outline = StickDistance(p);
        const double rim = Coverage(-outline - RIM, 1.5);
        return WithAlpha(WHITE, Coverage(outline) * (FILL + (1.0 - FILL) * rim));
    });
    return canvas;
}

Canvas MakeStar()
{
    Canvas canvas(64, 64);
    canvas.Paint([](Vec2 p) {
        const double d = StarDistance(p, {32.0, 34.5}, 27.0, 0.5);
        const double core = Coverage(d, 2.0);
        const double glow = 0.35 * std::exp(-std::max(d, 0.0) / 3.0) * SmoothStep(31.5, 26.0, Length(p - Vec2{32.0, 32.0}));
        return WithAlpha(WHITE, core + (1.0 - core) * glow);
    });
    return canvas;
}

Canvas MakePanel()
{
    // One transparent pixel round the edge; the corners end exactly at the 32 px nine-slice border.
    Canvas canvas(96, 96);
    canvas.Paint([](Vec2 p) { return WithAlpha(WHITE, Coverage(RoundedBoxDistance(p, {48.0, 48.0}, {47.0, 47.0}, 31.0))); });
    return canvas;
}

Canvas MakeRing()
{
    // The panel's outline alone, 10 px thick, so it frames a control of any size when nine-sliced.
    Canvas canvas(96, 96);
    canvas.Paint([](Vec2 p) {
        const double outside = RoundedBoxDistance(p, {48.0, 48.0}, {47.0, 47.0}, 31.0);
        return WithAlpha(WHITE, Coverage(std::max(outside, -10.0 - outside)));
    });
    return canvas;
}

Canvas MakeCircle()
{
    Canvas canvas(128, 128);
    canvas.Paint([](Vec2 p) { return WithAlpha(WHITE, Coverage(CircleDistance(p, {64.0, 64.0}, 63.0))); });
    return canvas;
}

Canvas MakeCoin()
{
    const Vec2 centre{64.0, 64.0};
    const Vec2 starCentre{64.0, 66.5};
    Canvas canvas(128, 128);
    canvas.Paint([&](Vec2 p) {
        const Vec2 fromCentre = p - centre;
        const double r = Length(fromCentre);
        const Vec2 radial = r > 1e-9 ? fromCentre * (1.0 / r) : Vec2{0.0, 0.0};
        Colour c;
        if (r > 47.0) {
            // The rim rises from the groove and rolls over the outer edge.
            const double t = std::clamp((r - 47.0) / 15.0, 0.0, 1.0);
            const double slope = 1.6 * (t - 0.45);
            c = Gold(Lambert({radial.x * slope, radial.y * slope, 1.0}));
        } else {
            const double groove = CircleDistance(p, centre, 47.0);
            const Normal recessed = Bevel(groove, radial, 4.0, false);
            const double star = StarDistance(p, starCentre, 30.0, 0.5);
            const Normal raised = Bevel(star, StarGradient(p, starCentre, 30.0, 0.5), 4.0, true);
            const double onStar = Coverage(star);
            const Colour field = Scaled(Gold(Lambert(recessed)), 0.93);
            c = Lerp(field, Gold(Lambert(raised) + 0.1), onStar);
        }
        const double shine = std::exp(-std::pow((p.x + p.y - 95.0) / 14.0, 2.0));
        c = Lerp(c, Rgb(1.0, 0.98, 0.85), 0.22 * shine * SmoothStep(62.0, 40.0, r));
        c = Lerp(c, Rgb(0.55, 0.32, 0.04), SmoothStep(-2.5, 0.0, r - 62.0));
        return WithAlpha(c, Coverage(r - 62.0));
    });
    return canvas;
}

}
