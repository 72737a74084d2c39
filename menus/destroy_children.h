#pragma once
#include <vector>

#include "engine/scene.h"

// Destroys every child of `parent`; each leaves the list at once, so the list is copied first.
inline void DestroyChildren(engine::GameObject& parent) {
  std::vector<engine::GameObject*> children;
  for (auto& child : parent.children()) children.push_back(child.get());
  for (engine::GameObject* child : children) parent.scene().Destroy(*child);
}
