#pragma once
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

// A trigger area on an object, turned and scaled with it. Switched on and off through `enabled`.
class Collider2D : public Behaviour<Collider2D> {
 public:
  enum class Shape { BOX, CIRCLE };
  Shape shape = Shape::BOX;
  Vec2 size{1, 1};  // box, in the object's local units
  float radius = 0.5f;  // circle, scaled by the larger of the object's scales
  Vec2 offset{0, 0};

  static Collider2D Box(Vec2 size) { Collider2D c; c.shape = Shape::BOX, c.size = size; return c; }
  static Collider2D Circle(float radius) { Collider2D c; c.shape = Shape::CIRCLE, c.radius = radius; return c; }

  bool isActive() const;  // enabled, on an object that is shown and alive
  bool OverlapPoint(Vec2 world) const;  // false while switched off
  bool Overlaps(const Collider2D& other) const;
};

// Reports trigger overlaps at a fixed rate: every step an overlap lasts, and once when it ends.
class Physics2D {
 public:
  // A collider as it stands in the world at one step.
  struct WorldShape {
    Vec2 centre;
    bool circle;
    float radius;
    Vec2 half;          // box half extents
    Vec2 axisX, axisY;  // box axes
    friend bool operator==(const WorldShape&, const WorldShape&) = default;
  };

  static constexpr float FIXED_STEP = 0.02f;
  static constexpr int MAX_STEPS_PER_FRAME = 5;  // a long frame catches up this far and drops the rest

  // Runs the fixed steps that fit in the time carried over plus this frame's.
  void Advance(float dt, GameObject& root);
  void Step(GameObject& root);
  // An object about to be freed: its ended overlaps are reported to the partners that stay.
  void Forget(const GameObject& dying);

 private:
  void MarkChanged(bool sameColliders);  // which of this step's colliders are not where they were
  void FindOverlaps(bool sameColliders);  // into found_, sorted
  std::vector<std::pair<Collider2D*, Collider2D*>> overlapping_;
  // The colliders that were on at the last step, in scene order, where each stood, and the overlapping
  // pairs as places in that list while it is whole.
  std::vector<Collider2D*> lastColliders_;
  std::vector<WorldShape> lastShapes_;
  std::vector<std::pair<std::size_t, std::size_t>> lastFound_;
  bool lastFoundHolds_ = false;
  // A step's own lists, kept to spare allocating them again at every step.
  std::vector<Collider2D*> active_;
  std::vector<WorldShape> shapes_;
  std::vector<char> changed_;
  std::vector<std::pair<std::size_t, std::size_t>> found_;
  double carried_ = 0;
};

}  // namespace engine
