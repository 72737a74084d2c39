/*
 * Keeps the tree of objects and converts between an object's own space and the world. A parent
 * owns its children, and each child points back with parent_, so both sides change together.
 * Changes to the tree, to components or to the active state raise the scene's hierarchyChanges_
 * count. World values are not stored but worked out by walking up the parents, so they follow a
 * moved parent at once.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/scene.h"

namespace engine {

// Needs the owner that Attach sets, so a component cannot call this from its constructor.
Scene& Component::scene() const { return owner_->scene(); }

GameObject& GameObject::AddChild(std::string childName) {
  ++scene_->hierarchyChanges_;
  children_.push_back(std::make_unique<GameObject>(*scene_, std::move(childName)));
  children_.back()->parent_ = this;
  return *children_.back();
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  ++scene_->hierarchyChanges_;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  if (!parent_) return nullptr;
  ++scene_->hierarchyChanges_;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
  // Ownership moves out before the erase; otherwise removing the entry would destroy this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
  ++scene_->hierarchyChanges_;
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

void GameObject::SetParent(GameObject& newParent) {
  if (parent_ == &newParent) return;
  newParent.Adopt(Detach());
}

GameObject* GameObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (auto& child : children_) {
    if (child->name != first) continue;
    if (slash == std::string_view::npos) return child.get();
    // A failed branch does not end the search: if two children are named "Box" and only the second
    // holds "Title", "Box/Title" is still found.
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

Vec2 GameObject::LocalToWorld(Vec2 local) const {
  Vec2 p = local;
  for (const GameObject* o = this; o; o = o->parent_) {
    // Scale, then turn, then move, at each level up. With scale 2, a 90 degree turn and position
    // (5, 0), local (1, 0) becomes (2, 0), (0, 2), then (5, 2).
    p = Rotate({p.x * o->localScale.x, p.y * o->localScale.y}, o->localEulerAngles.z);
    p = p + Vec2{o->localPosition.x, o->localPosition.y};
  }
  return p;
}

Vec3 GameObject::WorldPosition() const {
  const Vec2 p = LocalToWorld({0, 0});
  float z = 0;
  for (const GameObject* o = this; o; o = o->parent_) z += o->localPosition.z;
  return {p.x, p.y, z};
}

Vec2 GameObject::WorldToLocal(Vec2 world) const {
  // Undoes LocalToWorld in reverse, outermost parent first. An axis scaled to zero has no inverse
  // and gives 0 instead of a division by zero.
  Vec2 p = parent_ ? parent_->WorldToLocal(world) : world;
  p = Rotate(p - Vec2{localPosition.x, localPosition.y}, -localEulerAngles.z);
  return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

void GameObject::SetWorldPosition(Vec3 world) {
  const Vec2 p = parent_ ? parent_->WorldToLocal({world.x, world.y}) : Vec2{world.x, world.y};
  // Depth only adds up along the parents, untouched by scale or turn, so a subtraction is enough
  // to undo it.
  const float parentZ = parent_ ? parent_->WorldPosition().z : 0;
  localPosition = {p.x, p.y, world.z - parentZ};
}

float GameObject::WorldAngle() const {
  float angle = 0;
  for (const GameObject* o = this; o; o = o->parent_) angle += o->localEulerAngles.z;
  // The sum is not wrapped to one turn: 270 under 180 gives 450.
  return angle;
}

Vec2 GameObject::WorldScale() const {
  Vec2 scale{1, 1};
  for (const GameObject* o = this; o; o = o->parent_) scale = scale * Vec2{o->localScale.x, o->localScale.y};
  return scale;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  ++scene_->hierarchyChanges_;
  component->owner_ = this;
  components_.push_back(std::move(component));
}

}  // namespace engine
