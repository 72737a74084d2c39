#pragma once
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

// An orthographic camera looking down at the world's (x, y) plane from its object's position.
class Camera : public Behaviour<Camera> {
 public:
  float orthographicSize = 5;  // half the visible height, in world units
  Color backgroundColor{0, 0, 0, 1};

  // Screen positions are window pixels, y down.
  Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
  float PixelsPerUnit(Vec2 screenSize) const { return screenSize.y / (2 * orthographicSize); }
};

struct Bounds {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
};

// A picture in the world: `size` world units at scale 1, drawn turned and scaled with its object.
class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  std::string sprite;  // image name under images/, empty for a plain rectangle
  Color color{};
  Vec2 size{1, 1};
  int sortingOrder = 0;
  bool overInterface = false;  // drawn after the interface, over every panel and label

  Bounds bounds() const;  // axis-aligned, in world units
};

// A short burst of stars spreading from the object, in the object's own units: emitted at once, each moving
// under gravity, fading and ending within `lifetime`.
class ParticleEffect : public Behaviour<ParticleEffect> {
 public:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, spin, angle;
    // Full for the first half of its life, then fading out to nothing at its end.
    float opacity() const { return Clamp01(2 * (1 - age / lifetime)); }
  };
  std::string sprite = "star";
  Color color{1, 0.9f, 0.4f, 1};
  int burst = 24;
  float speed = 300;
  float lifetime = 1.2f;
  float particleSize = 40;
  float gravity = -400;

  // Emits a new burst; each star then moves, fades and ends by itself.
  void Play();
  bool playing() const { return !particles_.empty(); }
  void Update() override;
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  std::vector<Particle> particles_;
};

}  // namespace engine
