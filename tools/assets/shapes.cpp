/*
 * Provides the geometry for painting shapes without polygons: a point goes into a distance
 * function, and Coverage turns the signed result into an antialiased alpha. SmoothStep supplies
 * soft ramps, and Noise blends Hash values from the corners of a unit grid. Nothing here keeps
 * state, so a point's result does not depend on the order of calls.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }

Vec2 Rotated(Vec2 a, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return {a.x * std::cos(r) - a.y * std::sin(r), a.x * std::sin(r) + a.y * std::cos(r)};
}

double CircleDistance(Vec2 p, Vec2 centre, double radius) { return Length(p - centre) - radius; }

double CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, double radius)
{
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    // h is the nearest place on the segment, 0 at a and 1 at b. The two ends must differ, or this
    // divides zero by zero.
    const double h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0, 1.0);
    return Length(pa - ba * h) - radius;
}

double RoundedBoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, double radius)
{
    // Folds four quadrants into one and measures from the corner circle's centre. With half size
    // 47 and radius 31, a point 47 right of centre gives q = (31, -16), hence distance 0.
    const Vec2 q{std::abs(p.x - centre.x) - halfSize.x + radius, std::abs(p.y - centre.y) - halfSize.y + radius};
    const Vec2 outside{std::max(q.x, 0.0), std::max(q.y, 0.0)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0) - radius;
}

double StarDistance(Vec2 p, Vec2 centre, double radius, double inner)
{
    // Fold the plane into one tenth of the star, then measure to the edge from a point to a notch.
    const Vec2 k1{0.809016994375, -0.587785252292};
    const Vec2 k2{-k1.x, k1.y};
    Vec2 q{std::abs(p.x - centre.x), centre.y - p.y};
    // Mirrors only points on the positive side of the fold line; the others stay put.
    q = q - k1 * (2.0 * std::max(Dot(k1, q), 0.0));
    q = q - k2 * (2.0 * std::max(Dot(k2, q), 0.0));
    q.x = std::abs(q.x);
    q.y -= radius;
    const Vec2 ba = Vec2{-k1.y, k1.x} * inner - Vec2{0.0, 1.0};
    // ba is the tip-to-notch edge of a star of radius 1, so h spans the full edge as it runs from
    // 0 to radius.
    const double h = std::clamp(Dot(q, ba) / Dot(ba, ba), 0.0, radius);
    const double side = q.y * ba.x - q.x * ba.y;
    return Length(q - ba * h) * (side < 0.0 ? -1.0 : 1.0);
}

double Coverage(double distance, double soft) { return std::clamp(0.5 - distance / soft, 0.0, 1.0); }

double SmoothStep(double edge0, double edge1, double x)
{
    // The edges may be given in falling order: SmoothStep(8, -8, x) is 0 at 8 and 1 at -8. They
    // must not be equal.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

namespace {

double Hash(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative cells and large products still give
    // repeatable values.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

}

double Noise(double x, double y, std::uint32_t seed)
{
    // Floor, not truncation, keeps cells continuous below zero: -0.3 falls in cell -1 with offset
    // 0.7.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = SmoothStep(0.0, 1.0, x - ix);
    const double fy = SmoothStep(0.0, 1.0, y - iy);
    const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * fx;
    const double bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

}
