#include "app/ui_kit.h"

namespace app::kit {
using namespace engine;

GameObject& Element(GameObject& parent, const std::string& name, Vec2 min, Vec2 max) {
  GameObject& element = parent.AddChild(name);
  RectTransform& rect = element.rect.emplace();
  rect.anchorMin = min;
  rect.anchorMax = max;
  rect.sizeDelta = {0, 0};
  return element;
}

Image& AddImage(GameObject& element, Color color, const std::string& sprite, int slice) {
  Image& image = element.AddComponent<Image>();
  image.color = color;
  image.sprite = sprite;
  image.slice = slice;
  return image;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, float size, Color color, Vec2 min,
            Vec2 max, Text::Align align) {
  Text& label = Element(parent, name, min, max).AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.alignment = align;
  return label;
}

Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 min, Vec2 max,
                   Color color, std::function<void()> onClick) {
  GameObject& element = Element(parent, name, min, max);
  AddImage(element, color, "panel", 32);
  if (!caption.empty()) Label(element, "Caption", caption, 56, WHITE, {0, 0}, {1, 1}).bold = true;
  Button& button = element.AddComponent<Button>();
  button.onClick = std::move(onClick);
  return button;
}

GameObject& Screen(GameObject& parent, const std::string& name, Color backdrop) {
  GameObject& screen = Element(parent, name, {0, 0}, {1, 1});
  AddImage(screen, backdrop);
  return screen;
}

}  // namespace app::kit
