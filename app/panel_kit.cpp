#include "app/panel_kit.h"

#include "app/ui_kit.h"

namespace app::panel {
using namespace engine;

void PlaceAt(GameObject& element, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 offset) {
  RectTransform& rect = *element.rect;
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.sizeDelta = size;
  rect.anchoredPosition = offset;
}

GameObject& Backdrop(GameObject& canvas, const std::string& name) { return kit::Screen(canvas, name, {0, 0, 0, 0}); }

GameObject& Card(GameObject& parent, const std::string& name, Vec2 size, Color colour) {
  GameObject& card = kit::Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f});
  PlaceAt(card, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
  kit::AddImage(card, colour, "panel", 32);
  return card;
}

GameObject& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Color tint, Vec2 min,
                    Vec2 max) {
  GameObject& picture = kit::Element(parent, name, min, max);
  Image& image = kit::AddImage(picture, tint, sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return picture;
}

}  // namespace app::panel
