#pragma once
#include <functional>
#include <vector>

#include "engine/object.h"

// One step of start-up: the component readied, and the call that readies it.
struct Preparation {
  const engine::Component* component;
  std::function<void()> prepare;
};

template <class T>
Preparation Preparing(T& component) {
  return {&component, [&component] { component.Prepare(); }};
}

inline void PrepareInOrder(const std::vector<Preparation>& order) {
  for (const Preparation& step : order) step.prepare();
}
