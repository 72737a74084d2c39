/*
 * Places panel pieces by collapsing both anchors onto one point of the parent, so a piece follows
 * that point while its size comes from sizeDelta alone. Card and RoundButton build through the kit
 * first, then PlaceAt overwrites the rectangle the kit gave them.
 */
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

GameObject& DimLayer(GameObject& canvas, const std::string& name) { return kit::Screen(canvas, name, kit::CLEAR); }

GameObject& Card(GameObject& parent, const std::string& name, Vec2 size, Color colour) {
  GameObject& card = kit::Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f});
  PlaceAt(card, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
  kit::AddImage(card, colour, "panel", 32);
  return card;
}

Button& RoundButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 anchor, Vec2 pivot,
                    float size, Vec2 offset, Color colour, std::function<void()> onClick) {
  // The full-parent anchors are only placeholders: PlaceAt replaces them with one point and a
  // square of side `size`.
  Button& button = kit::IconButton(parent, name, icon, {0, 0}, {1, 1}, colour, std::move(onClick));
  PlaceAt(button.gameObject(), anchor, pivot, {size, size}, offset);
  return button;
}

}  // namespace app::panel
