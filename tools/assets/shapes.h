#pragma once

#include <cstdint>

namespace assets {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

Vec2 operator+(Vec2 a, Vec2 b);
Vec2 operator-(Vec2 a, Vec2 b);
Vec2 operator*(Vec2 a, double s);
double Dot(Vec2 a, Vec2 b);
double Length(Vec2 a);
Vec2 Rotated(Vec2 a, double degrees);

// Signed distances in pixels: negative inside.
double CircleDistance(Vec2 p, Vec2 centre, double radius);
double CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, double radius);
double RoundedBoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, double radius);
// A five-pointed star, one point straight up; inner is the ratio of the notch radius to the point radius.
double StarDistance(Vec2 p, Vec2 centre, double radius, double inner);

// Area of a pixel covered by a shape, from the distance at its centre, over an edge `soft` pixels wide.
double Coverage(double distance, double soft = 1.0);
double SmoothStep(double edge0, double edge1, double x);

// Smooth value noise in [0, 1] with unit feature size.
double Noise(double x, double y, std::uint32_t seed);

}
