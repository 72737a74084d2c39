/*
 * Draws the interface's pictures from signed distances, which are negative inside a shape and
 * positive outside, in pixels with y pointing down. Small shapes are joined with Union and
 * hollowed with Cut, and Coverage turns the result into alpha. The plain icons go through
 * PaintIcon, which makes them white with the shape held in alpha alone, while the button, the
 * cards and the logo mix their own colours. Both cards share PaintCard and differ in the colours
 * and layer functions they pass to it.
 */
#include "icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace assets {

namespace {

constexpr int ICON_SIZE = 128;
const Vec2 MIDDLE{64.0, 64.0};

Colour WhiteAt(double alpha) { return {1.0, 1.0, 1.0, alpha}; }

double Union(double a, double b) { return std::min(a, b); }
// Inside the hole -hole is positive and wins: a point 5 deep in the shape and 3 deep in the hole
// gives max(-5, 3) = 3, which is outside.
double Cut(double shape, double hole) { return std::max(shape, -hole); }

// Signed distance to a simple polygon given by its corners in order.
double PolygonDistance(Vec2 p, const std::vector<Vec2>& corners)
{
    // Squared distances are compared throughout, so one square root at the end is enough.
    double best = Dot(p - corners[0], p - corners[0]);
    double sign = 1.0;
    // j trails i and starts at the last corner, so the closing edge is measured too.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 edge = corners[j] - corners[i];
        const Vec2 w = p - corners[i];
        // The clamp keeps the nearest point on the edge itself, not on the line beyond it. Two
        // equal corners in a row would divide by zero here.
        const Vec2 nearest = w - edge * std::clamp(Dot(w, edge) / Dot(edge, edge), 0.0, 1.0);
        best = std::min(best, Dot(nearest, nearest));
        // One comparison includes its end and the other does not, so a corner shared by two edges
        // is not counted twice.
        const bool below = p.y >= corners[i].y;
        const bool above = p.y < corners[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        // Each edge that a sideways ray from p crosses flips the sign, whichever way the edge
        // runs. An odd number of flips leaves it negative, meaning inside, so corners may be
        // listed in either direction.
        if ((below && above && left) || (!below && !above && !left)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

double RingDistance(Vec2 p, Vec2 centre, double radius, double halfWidth)
{
    // The band reaches halfWidth to both sides of the circle: radius 25 with 8 covers 17 to 33
    // from the centre.
    return std::abs(Length(p - centre) - radius) - halfWidth;
}

// Negative inside the wedge from angle `from` to angle `to` (degrees, y down, less than 180 apart) round `centre`.
double WedgeDistance(Vec2 p, Vec2 centre, double from, double to)
{
    const double a = from * std::numbers::pi / 180.0;
    const double b = to * std::numbers::pi / 180.0;
    const Vec2 q = p - centre;
    // Each value is the signed distance from a line through the centre. For a wedge from -50 to 50
    // and a point 10 to the right, afterFrom is 7.66 and beforeTo is -7.66, so the maximum is
    // -7.66: inside. At 180 degrees or more the two half planes no longer meet in the wanted
    // wedge.
    const double afterFrom = std::cos(a) * q.y - std::sin(a) * q.x;
    const double beforeTo = std::cos(b) * q.y - std::sin(b) * q.x;
    return std::max(-afterFrom, beforeTo);
}

Vec2 OnCircle(Vec2 centre, double radius, double degrees)
{
    // With y down, angles grow clockwise on screen: 0 is right, 90 is down and -90 is up.
    const double r = degrees * std::numbers::pi / 180.0;
    return centre + Vec2{std::cos(r), std::sin(r)} * radius;
}

// Straight-alpha "over": `top` with coverage `alpha` laid on `below`.
Colour Over(Colour top, double alpha, Colour below)
{
    const double out = alpha + below.a * (1.0 - alpha);
    // Both layers are fully clear here, and the divisions below would be by zero.
    if (out <= 0.0)
        return below;
    // Colours are weighted by their share of the resulting alpha. A half-covering top over a
    // half-clear colour gives out 0.75, with weights of 2/3 for the top and 1/3 for what lies
    // below.
    const double under = below.a * (1.0 - alpha) / out;
    const double over = alpha / out;
    return {top.r * over + below.r * under, top.g * over + below.g * under, top.b * over + below.b * under, out};
}

template <typename Distance>
Canvas PaintIcon(Distance distance)
{
    Canvas canvas(ICON_SIZE, ICON_SIZE);
    canvas.Paint([&](Vec2 p) { return WhiteAt(Coverage(distance(p))); });
    return canvas;
}

double CheckDistance(Vec2 p, Vec2 offset, double scale)
{
    // Both strokes end at b, where their round caps form the elbow. The scale applies to the
    // stroke width as well, so a small tick keeps its proportions.
    const Vec2 a = offset + Vec2{-36.0, 2.0} * scale;
    const Vec2 b = offset + Vec2{-12.0, 26.0} * scale;
    const Vec2 c = offset + Vec2{36.0, -26.0} * scale;
    return Union(CapsuleDistance(p, a, b, 11.0 * scale), CapsuleDistance(p, b, c, 11.0 * scale));
}

}

Canvas MakeLockIcon()
{
    return PaintIcon([](Vec2 p) {
        // p.y - 50 is negative above the ring's centre, so the maximum keeps only the upper half.
        // The legs carry on from its ends at x 64 - 25 and 64 + 25 with the same half width.
        const double arch = std::max(RingDistance(p, {64.0, 50.0}, 25.0, 8.0), p.y - 50.0);
        const double legs = Union(CapsuleDistance(p, {39.0, 50.0}, {39.0, 66.0}, 8.0),
                                  CapsuleDistance(p, {89.0, 50.0}, {89.0, 66.0}, 8.0));
        const double body = RoundedBoxDistance(p, {64.0, 88.0}, {44.0, 30.0}, 12.0);
        const double keyhole = Union(CircleDistance(p, {64.0, 82.0}, 9.0), CapsuleDistance(p, {64.0, 82.0}, {64.0, 102.0}, 4.5));
        return Union(Union(arch, legs), Cut(body, keyhole));
    });
}

Canvas MakeGearIcon()
{
    return PaintIcon([](Vec2 p) {
        double d = CircleDistance(p, MIDDLE, 38.0);
        for (int tooth = 0; tooth < 8; ++tooth) {
            // The point is turned instead of the tooth, so one upright box serves all eight. It
            // reaches from 32 to 58 px out and so overlaps the disc of radius 38 without a seam.
            const Vec2 q = Rotated(p - MIDDLE, -45.0 * tooth);
            d = Union(d, RoundedBoxDistance(q, {0.0, -45.0}, {11.0, 13.0}, 3.0));
        }
        return Cut(d, CircleDistance(p, MIDDLE, 16.0));
    });
}

Canvas MakeGiftIcon()
{
    return PaintIcon([](Vec2 p) {
        const double lid = RoundedBoxDistance(p, {64.0, 52.0}, {52.0, 12.0}, 5.0);
        const double box = RoundedBoxDistance(p, {64.0, 93.0}, {44.0, 25.0}, 6.0);
        // Two slits 4 px wide cut through lid and box, and the white left between them reads as
        // the ribbon.
        const double ribbonEdges = Union(RoundedBoxDistance(p, {52.0, 80.0}, {2.0, 48.0}, 0.0),
                                         RoundedBoxDistance(p, {76.0, 80.0}, {2.0, 48.0}, 0.0));
        const double bow = Union(Union(RingDistance(p, {48.0, 27.0}, 12.0, 5.0), RingDistance(p, {80.0, 27.0}, 12.0, 5.0)),
                                 CircleDistance(p, {64.0, 36.0}, 7.0));
        // lid - 1.0 is the lid grown by a pixel. Cutting that from the bow leaves a thin gap,
        // without which the two white shapes would merge.
        return Union(Cut(Union(lid, box), ribbonEdges), Cut(bow, lid - 1.0));
    });
}

Canvas MakeBackIcon()
{
    return PaintIcon([](Vec2 p) {
        const Vec2 tip{30.0, 64.0};
        const double shaft = CapsuleDistance(p, tip, {98.0, 64.0}, 9.0);
        const double wings = Union(CapsuleDistance(p, tip, {60.0, 34.0}, 9.0), CapsuleDistance(p, tip, {60.0, 94.0}, 9.0));
        return Union(shaft, wings);
    });
}

Canvas MakeCheckIcon()
{
    return PaintIcon([](Vec2 p) { return CheckDistance(p, {64.0, 64.0}, 1.0); });
}

Canvas MakeHintIcon()
{
    return PaintIcon([](Vec2 p) {
        const Vec2 glass{64.0, 50.0};
        const double bulb = Union(CircleDistance(p, glass, 29.0),
                                  PolygonDistance(p, {{46.0, 68.0}, {82.0, 68.0}, {77.0, 88.0}, {51.0, 88.0}}));
        // A slice of ring cut out of the bulb at its upper left, since 180 degrees is left and 270
        // is up.
        const double shine = std::max(RingDistance(p, glass, 19.0, 3.0), WedgeDistance(p, glass, 190.0, 250.0));
        const double screw = Union(RoundedBoxDistance(p, {64.0, 96.0}, {14.0, 4.0}, 3.0),
                                   RoundedBoxDistance(p, {64.0, 106.0}, {9.0, 3.5}, 3.0));
        // Larger than any distance in the picture, so the first ray replaces it.
        double rays = 1e9;
        // With their round caps the rays start 34 px from the centre, leaving 5 px clear of the
        // bulb's radius of 29.
        for (const double angle : {-90.0, -145.0, -35.0, 180.0, 0.0})
            rays = Union(rays, CapsuleDistance(p, OnCircle(glass, 38.0, angle), OnCircle(glass, 47.0, angle), 4.0));
        return Union(Union(Cut(bulb, shine), screw), rays);
    });
}

Canvas MakeRestartIcon()
{
    return PaintIcon([](Vec2 p) {
        const Vec2 centre{64.0, 67.0};
        const double radius = 36.0;
        const double gapFrom = -100.0;
        // Removing the wedge leaves a gap of 60 degrees at the top, about 36 px across at this
        // radius; the head fills 24 px of it.
        const double arc = Cut(RingDistance(p, centre, radius, 8.5), WedgeDistance(p, centre, gapFrom, -40.0));
        // The head sits on the arc's end and points round the circle, into the gap.
        const Vec2 end = OnCircle(centre, radius, gapFrom);
        const double a = gapFrom * std::numbers::pi / 180.0;
        const Vec2 outward{std::cos(a), std::sin(a)};
        // The direction in which the angle grows. At -100 degrees it points right and slightly up,
        // which is into the gap.
        const Vec2 along{-std::sin(a), std::cos(a)};
        const double head = PolygonDistance(p, {end + outward * 19.0, end + along * 24.0, end - outward * 19.0});
        return Union(arc, head);
    });
}

Canvas MakeMusicIcon()
{
    return PaintIcon([](Vec2 p) {
        auto noteHead = [&](Vec2 centre) {
            const Vec2 q = Rotated(p - centre, 25.0);
            // The ellipse is measured as a unit circle and scaled back by its shorter radius. This
            // is exact along the short axis but too small along the long one: a pixel beyond the
            // tip gives 0.7, so the edge there is a little softer.
            return (Length({q.x / 15.0, q.y / 10.5}) - 1.0) * 10.5;
        };
        const double heads = Union(noteHead({38.0, 98.0}), noteHead({88.0, 86.0}));
        const double stems = Union(CapsuleDistance(p, {50.0, 94.0}, {50.0, 32.0}, 5.0),
                                   CapsuleDistance(p, {100.0, 82.0}, {100.0, 20.0}, 5.0));
        const double beam = PolygonDistance(p, {{45.0, 24.0}, {105.0, 10.0}, {105.0, 28.0}, {45.0, 42.0}});
        return Union(Union(heads, stems), beam);
    });
}

Canvas MakeSoundIcon()
{
    return PaintIcon([](Vec2 p) {
        const Vec2 mouth{62.0, 64.0};
        const double box = RoundedBoxDistance(p, {30.0, 64.0}, {12.0, 16.0}, 3.0);
        const double cone = PolygonDistance(p, {{36.0, 48.0}, {62.0, 24.0}, {62.0, 104.0}, {36.0, 80.0}});
        // Keeps only the parts of the rings within 50 degrees of straight right, so the waves
        // leave the mouth and do not circle the speaker.
        const double opening = WedgeDistance(p, mouth, -50.0, 50.0);
        const double waves = Union(RingDistance(p, mouth, 20.0, 5.0), RingDistance(p, mouth, 38.0, 5.0));
        return Union(Union(box, cone), std::max(waves, opening));
    });
}

Canvas MakeShieldIcon()
{
    return PaintIcon([](Vec2 p) {
        // Subtracting 2 grows the outline by 2 px and rounds its corners.
        const double shield = PolygonDistance(p, {{64.0, 12.0}, {104.0, 26.0}, {102.0, 68.0}, {64.0, 116.0}, {26.0, 68.0}, {24.0, 26.0}}) - 2.0;
        return Cut(shield, CheckDistance(p, {64.0, 60.0}, 0.55));
    });
}

Canvas MakeButton()
{
    // The face stops 9 px short of the bottom, where the box shows a darker lip as if it stood proud.
    Canvas canvas(96, 96);
    canvas.Paint([](Vec2 p) {
        const double box = RoundedBoxDistance(p, {48.0, 48.0}, {47.0, 47.0}, 31.0);
        // The box runs from y 1 to 95 and the face from 1 to 86. Shade is full on the face and
        // falls to 0.72 on the strip below it.
        const double face = RoundedBoxDistance(p, {48.0, 43.5}, {47.0, 42.5}, 31.0);
        const double shade = 0.72 + 0.28 * Coverage(face, 1.5);
        return Colour{shade, shade, shade, Coverage(box)};
    });
    return canvas;
}

namespace {
// A reward card, 200 x 280: a rounded card shaded from `top` to `bottom`, `ground` laid over it, a gold frame,
// `emblem` over that, and a darker rim of `rim`.
using Paint = std::function<Colour(Vec2 p, Colour under)>;
Canvas PaintCard(Colour top, Colour bottom, Colour rim, const Paint& ground, const Paint& emblem)
{
    const int width = 200;
    const int height = 280;
    const Vec2 centre{width / 2.0, height / 2.0};
    const Colour gold = Rgb(1.0, 0.80, 0.30);
    Canvas canvas(width, height);
    canvas.Paint([&](Vec2 p) {
        // Layers go on from the bottom up: ground, frame, emblem, rim. Alpha comes from the card's
        // outline alone, so whatever alpha ground or emblem returns is dropped.
        const double card = RoundedBoxDistance(p, centre, {99.0, 139.0}, 22.0);
        Colour c = ground(p, Lerp(top, bottom, SmoothStep(0.0, height, p.y)));
        // The absolute value turns a box into a line along its edge, 5 px thick and 17 px in from
        // the card's side.
        const double frame = std::abs(RoundedBoxDistance(p, centre, {82.0, 122.0}, 12.0)) - 2.5;
        c = emblem(p, Lerp(c, gold, Coverage(frame, 1.2)));
        // The rim colour fades in over the last 2.5 px inside the edge.
        c = Lerp(c, rim, SmoothStep(-2.5, 0.0, card));
        return Colour{c.r, c.g, c.b, Coverage(card)};
    });
    return canvas;
}

Colour Bare(Vec2, Colour under) { return under; }
}

Canvas MakeCardBack()
{
    const Vec2 centre{100.0, 140.0};
    const Colour bottom = Rgb(0.24, 0.16, 0.58);
    const Colour gold = Rgb(1.0, 0.80, 0.30);
    // A faint lattice of diamonds under the frame; a medallion with a star over it.
    const auto lattice = [&](Vec2 p, Colour c) {
        const Vec2 q = Rotated(p - centre, 45.0);
        const double cell = 26.0;
        // Folds the plane into one cell with its middle at 0. The absolute value comes first
        // because fmod keeps the sign of its input: q.x of -30 becomes 30, then 4, then -9, which
        // is 2 px outside the diamond's half side of 7.
        const Vec2 inCell{std::fmod(std::abs(q.x), cell) - cell / 2.0, std::fmod(std::abs(q.y), cell) - cell / 2.0};
        return Lerp(c, Rgb(0.55, 0.45, 0.95), 0.35 * Coverage(RoundedBoxDistance(inCell, {0.0, 0.0}, {7.0, 7.0}, 2.0), 1.5));
    };
    const auto medallion = [&](Vec2 p, Colour c) {
        const double disc = CircleDistance(p, centre, 42.0);
        // A dark, soft halo 6 px wider than the disc goes down first, so the gold then hides all
        // but its rim.
        c = Lerp(c, Scaled(bottom, 0.8), Coverage(disc - 6.0, 6.0) * 0.6);
        c = Lerp(c, gold, Coverage(disc, 1.2));
        return Lerp(c, Rgb(0.98, 0.97, 1.0), Coverage(StarDistance(p, {centre.x, centre.y + 2.0}, 28.0, 0.48), 1.2));
    };
    return PaintCard(Rgb(0.42, 0.30, 0.86), bottom, Scaled(bottom, 0.6), lattice, medallion);
}

namespace {
// A bar of an operator glyph: a rounded capsule through `centre`, `length` long, turned `angle` degrees.
double BarDistance(Vec2 p, Vec2 centre, double length, double angle)
{
    // The round caps lie beyond `length`: a bar of 76 across the middle runs from x 17 to 111.
    const Vec2 half = OnCircle({0.0, 0.0}, length / 2.0, angle);
    return CapsuleDistance(p, centre - half, centre + half, 9.0);
}
}

Canvas MakePackIcon(char symbol)
{
    return PaintIcon([symbol](Vec2 p) {
        const Vec2 c{64.0, 64.0};
        switch (symbol) {
        case '+': return Union(BarDistance(p, c, 76.0, 0.0), BarDistance(p, c, 76.0, 90.0));
        case '-': return BarDistance(p, c, 80.0, 0.0);
        case 'x': return Union(BarDistance(p, c, 84.0, 45.0), BarDistance(p, c, 84.0, -45.0));
        case '/': return BarDistance(p, c, 92.0, -62.0);
        // Any other symbol gives the equals sign, two bars with a clear gap of 14 px between them.
        default: return Union(BarDistance(p, {64.0, 48.0}, 76.0, 0.0), BarDistance(p, {64.0, 80.0}, 76.0, 0.0));
        }
    });
}

Canvas MakeCardFront()
{
    // The back's outline and gold frame on a cream face, left plain for the prize the game writes on it.
    const Colour face = Rgb(0.97, 0.95, 0.90);
    return PaintCard(face, Scaled(face, 0.93), Scaled(face, 0.75), Bare, Bare);
}

Canvas MakeLogo()
{
    // "1+1=2" in matchsticks, heads at the top and left ends, as the board lays them.
    struct Stick {
        Vec2 head;
        Vec2 tail;
    };
    // Pulls both ends of a stick in, so sticks meeting at a corner do not pile up. The first two
    // share (60, 120), but the upper one's tail sits at y 111 and the lower one's head at y 129.
    const double inset = 9.0;
    // The first point given is the head's end. The two points must differ, since their distance is
    // divided by.
    auto segment = [&](Vec2 a, Vec2 b) {
        const Vec2 d = b - a;
        const Vec2 unit = d * (1.0 / Length(d));
        return Stick{a + unit * inset, b - unit * inset};
    };
    const std::vector<Stick> sticks = {
        segment({60, 40}, {60, 120}),   segment({60, 120}, {60, 200}),   segment({110, 120}, {190, 120}),
        segment({150, 80}, {150, 160}), segment({240, 40}, {240, 120}),  segment({240, 120}, {240, 200}),
        segment({290, 100}, {370, 100}), segment({290, 140}, {370, 140}), segment({420, 40}, {500, 40}),
        segment({500, 40}, {500, 120}), segment({420, 120}, {500, 120}), segment({420, 120}, {420, 200}),
        segment({420, 200}, {500, 200}),
    };
    const double bodyRadius = 7.5;
    const double headRadius = 11.5;
    const Colour wood = Rgb(0.96, 0.83, 0.6);
    const Colour head = Rgb(0.85, 0.18, 0.12);
    Canvas canvas(560, 240);
    canvas.Paint([&](Vec2 p) {
        double shadow = 1e9;
        for (const Stick& s : sticks) {
            const Vec2 q = p - Vec2{4.0, 6.0};
            // Measuring from a point 4 left and 6 up throws the shadow right and down. The nearest
            // stick is found before any colour is laid, so overlapping shadows do not darken
            // twice.
            shadow = std::min({shadow, CapsuleDistance(q, s.head, s.tail, bodyRadius), CircleDistance(q, s.head, headRadius)});
        }
        Colour c{0.0, 0.0, 0.1, 0.35 * Coverage(shadow, 6.0)};
        for (const Stick& s : sticks) {
            const double body = CapsuleDistance(p, s.head, s.tail, bodyRadius);
            const double knob = CircleDistance(p, s.head, headRadius);
            const double shape = std::min(body, knob);
            // The margin of a pixel keeps the points on the soft edge, which still need blending.
            if (shape > 1.0)
                continue;
            const double u = std::clamp((body + bodyRadius) / bodyRadius, 0.0, 1.0);
            Colour stick = Scaled(wood, 0.72 + 0.28 * std::sqrt(std::max(0.0, 1.0 - (1.0 - u) * (1.0 - u))));
            const Vec2 toHead = p - s.head;
            // The highlight peaks 4 px left of and above the head's centre and fades to nothing at
            // headRadius from there; squaring it below draws it tighter.
            const double light = std::clamp(1.0 - Length(toHead - Vec2{-4.0, -4.0}) / headRadius, 0.0, 1.0);
            const Colour knobColour = Lerp(Scaled(head, 0.75), Rgb(1.0, 0.6, 0.5), 0.6 * light * light);
            stick = Lerp(stick, knobColour, Coverage(knob));
            // Each stick is laid over the shadow and the sticks before it, so later entries in the
            // list end up on top.
            c = Over(stick, Coverage(shape), c);
        }
        return c;
    });
    return canvas;
}

}
