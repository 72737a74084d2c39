#include "engine/physics2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

using WorldShape = Physics2D::WorldShape;

WorldShape ShapeOf(const Collider2D& c) {
  const GameObject& o = c.gameObject();
  const Vec2 scale = o.WorldScale();
  const float angle = o.WorldAngle();
  WorldShape s{};
  s.centre = o.LocalToWorld(c.offset);
  s.circle = c.shape == Collider2D::Shape::CIRCLE;
  s.radius = c.radius * std::max(std::abs(scale.x), std::abs(scale.y));
  s.half = {std::abs(c.size.x * scale.x) / 2, std::abs(c.size.y * scale.y) / 2};
  s.axisX = Rotate({1, 0}, angle);
  s.axisY = Rotate({0, 1}, angle);
  return s;
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 ClosestOnBox(const WorldShape& box, Vec2 p) {
  const Vec2 d = p - box.centre;
  const float u = std::clamp(Dot(d, box.axisX), -box.half.x, box.half.x);
  const float v = std::clamp(Dot(d, box.axisY), -box.half.y, box.half.y);
  return box.centre + box.axisX * u + box.axisY * v;
}

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  auto extent = [](const WorldShape& s, Vec2 axis) {
    return s.half.x * std::abs(Dot(s.axisX, axis)) + s.half.y * std::abs(Dot(s.axisY, axis));
  };
  const std::array<Vec2, 4> axes{a.axisX, a.axisY, b.axisX, b.axisY};
  for (Vec2 axis : axes)
    if (std::abs(Dot(b.centre - a.centre, axis)) > extent(a, axis) + extent(b, axis)) return false;
  return true;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
  if (a.circle && b.circle) {
    const Vec2 d = a.centre - b.centre;
    return Dot(d, d) <= (a.radius + b.radius) * (a.radius + b.radius);
  }
  if (a.circle || b.circle) {
    const WorldShape& circle = a.circle ? a : b;
    const WorldShape& box = a.circle ? b : a;
    const Vec2 d = ClosestOnBox(box, circle.centre) - circle.centre;
    return Dot(d, d) <= circle.radius * circle.radius;
  }
  return BoxesOverlap(a, b);
}

void Collect(GameObject& o, std::vector<Collider2D*>& out) {
  if (!o.activeSelf()) return;
  for (auto& component : o.components())
    if (auto* c = component->As<Collider2D>(); c && c->enabled) out.push_back(c);
  for (auto& child : o.children()) Collect(*child, out);
}

void Notify(Collider2D& self, Collider2D& other, bool ended) {
  for (auto& component : self.gameObject().components()) {
    if (!component->enabled) continue;
    if (ended)
      component->OnTriggerExit(other);
    else
      component->OnTriggerStay(other);
  }
}

}  // namespace

bool Collider2D::isActive() const { return enabled && !gameObject().destroyed() && gameObject().activeInHierarchy(); }

bool Collider2D::OverlapPoint(Vec2 world) const {
  if (!isActive()) return false;
  WorldShape point{};
  point.centre = world;
  point.circle = true;
  return Overlap(ShapeOf(*this), point);
}

bool Collider2D::Overlaps(const Collider2D& other) const { return Overlap(ShapeOf(*this), ShapeOf(other)); }

void Physics2D::Advance(float dt, GameObject& root) {
  carried_ += dt;
  int steps = 0;
  while (carried_ + 1e-6 >= FIXED_STEP && steps < MAX_STEPS_PER_FRAME) {
    carried_ -= FIXED_STEP;
    Step(root);
    ++steps;
  }
  if (steps == MAX_STEPS_PER_FRAME) carried_ = std::min<double>(carried_, FIXED_STEP);
}

// Whether two colliders overlap depends on their two shapes alone, so a pair whose colliders are both
// where they were last step keeps last step's answer; only pairs with a collider that moved, turned,
// grew or came on are tested again. On a board that is one dragged stick against the rest.
void Physics2D::Step(GameObject& root) {
  active_.clear();
  Collect(root, active_);
  shapes_.clear();
  for (Collider2D* c : active_) shapes_.push_back(ShapeOf(*c));
  // Mostly the same colliders are on as at the last step, in the same order: then each is compared with
  // the one in its own place, and last step's pairs keep their places.
  const bool sameColliders = active_ == lastColliders_;
  MarkChanged(sameColliders);
  FindOverlaps(sameColliders);
  std::vector<std::pair<Collider2D*, Collider2D*>> now;
  now.reserve(found_.size());
  for (auto [i, j] : found_) now.emplace_back(active_[i], active_[j]);

  lastColliders_.swap(active_);
  lastShapes_.swap(shapes_);
  lastFound_.swap(found_);
  lastFoundHolds_ = true;
  auto previous = std::move(overlapping_);
  overlapping_ = now;
  // Lasting overlaps first, then the ended ones, so an ending overlap has the last word in its step.
  for (auto [a, b] : now) {
    Notify(*a, *b, false);
    Notify(*b, *a, false);
  }
  for (auto [a, b] : previous) {
    if (std::find(now.begin(), now.end(), std::make_pair(a, b)) != now.end()) continue;
    Notify(*a, *b, true);
    Notify(*b, *a, true);
  }
}

void Physics2D::MarkChanged(bool sameColliders) {
  const std::size_t n = active_.size();
  changed_.assign(n, 1);
  if (sameColliders) {
    for (std::size_t i = 0; i < n; ++i) changed_[i] = shapes_[i] != lastShapes_[i];
    return;
  }
  std::unordered_map<const Collider2D*, const WorldShape*> before;
  for (std::size_t i = 0; i < lastColliders_.size(); ++i) before.emplace(lastColliders_[i], &lastShapes_[i]);
  for (std::size_t i = 0; i < n; ++i) {
    auto it = before.find(active_[i]);
    changed_[i] = it == before.end() || *it->second != shapes_[i];
  }
}

// Last step's pairs of unchanged colliders, then a test of every pair with a changed one; listed in scene
// order, as a test of every pair would find them.
void Physics2D::FindOverlaps(bool sameColliders) {
  const std::size_t n = active_.size();
  found_.clear();
  if (sameColliders && lastFoundHolds_) {
    for (auto [i, j] : lastFound_)
      if (!changed_[i] && !changed_[j]) found_.emplace_back(i, j);
  } else {
    std::unordered_map<const Collider2D*, std::size_t> place;
    for (std::size_t i = 0; i < n; ++i) place.emplace(active_[i], i);
    for (auto [a, b] : overlapping_) {
      auto i = place.find(a), j = place.find(b);
      if (i == place.end() || j == place.end() || changed_[i->second] || changed_[j->second]) continue;
      found_.emplace_back(std::min(i->second, j->second), std::max(i->second, j->second));
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!changed_[i]) continue;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || (changed_[j] && j < i) || &active_[i]->gameObject() == &active_[j]->gameObject()) continue;
      if (Overlap(shapes_[i], shapes_[j])) found_.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  std::sort(found_.begin(), found_.end());
}

void Physics2D::Forget(const GameObject& dying) {
  auto isDying = [&](const Collider2D* c) {
    for (const GameObject* o = &c->gameObject(); o; o = o->parent())
      if (o == &dying) return true;
    return false;
  };
  std::size_t kept = 0;
  for (std::size_t i = 0; i < lastColliders_.size(); ++i)
    if (!isDying(lastColliders_[i])) lastColliders_[kept] = lastColliders_[i], lastShapes_[kept++] = lastShapes_[i];
  lastColliders_.resize(kept);
  lastShapes_.resize(kept);
  lastFoundHolds_ = false;  // its places are the old list's
  auto pairs = std::move(overlapping_);
  overlapping_.clear();
  for (auto [a, b] : pairs) {
    const bool aDies = isDying(a), bDies = isDying(b);
    if (!aDies && !bDies) {
      overlapping_.emplace_back(a, b);
      continue;
    }
    if (!aDies) Notify(*a, *b, true);
    if (!bDies) Notify(*b, *a, true);
  }
}

}  // namespace engine
