/*
 * Makes fixed-size panel pieces by letting the general kit build an element and then having
 * PlaceAt overwrite its anchors, pivot, size and offset. Zoom works on a finished tree instead: it
 * records the sizes once and writes scaled copies back on each call. RoomOf turns window pixels
 * into reference units, and Arrange hands a fresh Room to a layout callback at each run.
 */
#include "app/panel_kit.h"

#include "app/ui_kit.h"

namespace app::panel {
using namespace engine;

void PlaceAt(GameObject& element, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 offset) {
  RectTransform& rect = *element.rect;
  // With both anchors on one point the parent's size drops out, so sizeDelta is the whole size.
  // The element must already have a rect.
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
  Button& button = kit::IconButton(parent, name, icon, {0, 0}, {1, 1}, colour, std::move(onClick));
  PlaceAt(button.gameObject(), anchor, pivot, {size, size}, offset);
  return button;
}

void TouchPad(GameObject& control, Vec2 size) {
  GameObject& pad = kit::Element(control, "TouchPad", {0.5f, 0.5f}, {0.5f, 0.5f});
  PlaceAt(pad, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
  kit::AddImage(pad, kit::CLEAR);
}

namespace {
void Collect(GameObject& object, std::vector<GameObject*>& into) {
  into.push_back(&object);
  for (const auto& child : object.children()) Collect(*child, into);
}
}  // namespace

Zoom::Zoom(GameObject& element) {
  std::vector<GameObject*> objects;
  Collect(element, objects);
  for (GameObject* o : objects) {
    if (!o->rect) continue;
    const Text* text = o->GetComponent<Text>();
    // The pointers are raw, so the tree must outlive the Zoom, and children added later are not
    // scaled.
    parts_.push_back({o, o->rect->sizeDelta, o->rect->anchoredPosition, text ? text->fontSize : 0});
  }
}

void Zoom::operator()(float k) const {
  for (const Part& part : parts_) {
    // Scales the recorded values, not the current ones, so calls don't compound: 2 and then 1.5
    // gives 1.5 times the built size.
    part.object->rect->sizeDelta = part.size * k;
    part.object->rect->anchoredPosition = part.offset * k;
    if (Text* text = part.object->GetComponent<Text>()) text->fontSize = part.textSize * k;
  }
}

Room RoomOf(const Scene& scene) {
  // Pixels per reference unit: at a factor of 2, a 100-pixel inset is 50 units.
  const float unit = UiSystem::ScaleFactor(scene.screenSize);
  const SafeArea& safe = scene.safeArea;
  const ScreenRect inside = scene.SafeRect();
  return {Vec2{inside.w, inside.h} * (1 / unit), safe.left / unit, safe.top / unit, safe.right / unit,
          safe.bottom / unit, scene.screenSize.y > scene.screenSize.x};
}

void Arrange(GameObject& element, std::function<void(const Room&)> arrange) {
  element.AddComponent<Arrangement>().arrange = [&element, arrange = std::move(arrange)] {
    arrange(RoomOf(element.scene()));
  };
}

}  // namespace app::panel
