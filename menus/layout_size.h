#pragma once
#include "engine/scene.h"

// An element's width and height as laid out now, in the interface's reference units.
inline engine::Vec2 SizeInUnits(const engine::GameObject& element) {
  const engine::Scene& scene = element.scene();
  const engine::ScreenRect r = scene.ui().Place(element, scene.screenSize);
  return engine::Vec2{r.w, r.h} * (1 / engine::UiSystem::ScaleFactor(scene.screenSize));
}
