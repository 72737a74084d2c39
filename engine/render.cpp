/*
 * Converts between window pixels and world positions, measures the world box a sprite covers, and
 * runs bursts of particles. The two camera conversions share one scale and both flip y, so each
 * undoes the other. Play fills the particle list and Update moves it on until it is empty.
 */
#include "engine/render.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"

namespace engine {

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
  const Vec3 eye = gameObject().WorldPosition();
  const float unitsPerPixel = 1 / PixelsPerUnit(screenSize);
  // With a 1280x720 screen and orthographicSize 5 a unit is 72 pixels, so pixel (712, 288) lies
  // one unit right of and one above the eye.
  return {eye.x + (screen.x - screenSize.x / 2) * unitsPerPixel, eye.y - (screen.y - screenSize.y / 2) * unitsPerPixel};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const {
  const Vec3 eye = gameObject().WorldPosition();
  const float ppu = PixelsPerUnit(screenSize);
  return {screenSize.x / 2 + (world.x - eye.x) * ppu, screenSize.y / 2 - (world.y - eye.y) * ppu};
}

Bounds SpriteRenderer::bounds() const {
  const GameObject& o = gameObject();
  // Starts inside out, so the first corner sets both ends. All four corners are needed because a
  // turned sprite's extremes can be at any of them.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    const Vec2 p = o.LocalToWorld(corner * size);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

void ParticleEffect::Play() {
  Random& random = scene().platforms().random;
  // Playing again drops the stars still in flight.
  particles_.clear();
  for (int i = 0; i < burst; ++i) {
    const float angle = random.Range(0.0f, 360.0f);
    const float pace = speed * random.Range(0.4f, 1.0f);
    particles_.push_back({{0, 0},
                          Rotate({pace, 0}, angle),
                          0,
                          lifetime * random.Range(0.6f, 1.0f),
                          particleSize * random.Range(0.5f, 1.0f),
                          random.Range(-270.0f, 270.0f),
                          random.Range(0.0f, 360.0f)});
  }
}

void ParticleEffect::Update() {
  const float dt = scene().deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
