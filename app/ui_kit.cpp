/*
 * Holds the building blocks the screens are made of. Element creates a named child stretched
 * between two anchor fractions, and the other canvas pieces add images, texts, buttons or groups
 * to such children, so a button or switch is a small tree found by child names such as "Caption".
 * KeepShape turns a stretched element into a fixed-size one. GridCells does pure arithmetic on
 * fractions, which Grid turns into elements. Most builders return a reference to the new piece,
 * for the caller to adjust or wire up.
 */
#include "app/ui_kit.h"
#include "engine/catalogue.h"

#include "app/arrange_kit.h"

#include <algorithm>

namespace app::kit {
using namespace engine;

namespace {
// White reads on the blue, ink on the pale yellow and on cards.
Color CaptionOn(Color button) {
  // Weighs green most, as the eye does. White gives 1.0 and so ink; a red of 0.78, 0.22, 0.22
  // gives about 0.34 and so white.
  const float brightness = 0.2126f * button.r + 0.7152f * button.g + 0.0722f * button.b;
  return brightness > 0.6f ? INK : WHITE;
}

}  // namespace

GameObject& Element(GameObject& parent, const std::string& name, Vec2 min, Vec2 max) {
  GameObject& element = parent.AddChild(name);
  RectTransform& rect = element.rect.emplace();
  rect.anchorMin = min;
  rect.anchorMax = max;
  // With no extra size the rect fills exactly the box between its anchors, and so follows its
  // parent's size.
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

Image& Icon(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 min, Vec2 max, Color color) {
  Image& image = AddImage(Element(parent, name, min, max), color, sprite);
  image.preserveAspect = true;
  // Lets a press on the picture through to the control under it.
  image.raycastTarget = false;
  return image;
}

Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 min, Vec2 max,
                   Color color, std::function<void()> onClick) {
  // The image goes on the button's own element, and the caption on a child that is made only when
  // there is a text. Callers wanting another layout pass "" and add their own.
  GameObject& element = Element(parent, name, min, max);
  AddImage(element, color, "button", 32);
  // Lifted a little above the lip, so the caption sits on the button's face.
  if (!caption.empty()) Label(element, "Caption", caption, TEXT_BUTTON, CaptionOn(color), {0, 0.08f}, {1, 1}).bold = true;
  Button& button = element.AddComponent<Button>();
  button.onClick = std::move(onClick);
  return button;
}

Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 min, Vec2 max,
                   Color color, std::function<void()> onClick) {
  GameObject& element = Element(parent, name, min, max);
  // Keeps the circle round even when the element's box is not square.
  AddImage(element, color, "circle").preserveAspect = true;
  Icon(element, "Icon", icon, {0.22f, 0.22f}, {0.78f, 0.78f});
  Button& button = element.AddComponent<Button>();
  button.onClick = std::move(onClick);
  return button;
}

GameObject& ListButtonTemplate(Scene& scene, const std::string& path, Color color) {
  // Hung by its top centre, so a list can place copies downwards from its top edge. Size, caption
  // and onClick are left to whoever uses the template.
  GameObject& root = scene.CreateTemplate(path);
  RectTransform& rect = root.rect.emplace();
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.pivot = {0.5f, 1};
  AddImage(root, color, "button", 32);
  root.AddComponent<Button>();
  return root;
}

namespace {
// An element's size on the reference screen.
Vec2 ReferenceSize(const GameObject& element) {
  // The recursion ends at an element whose parent has no rect; it counts as the full reference
  // screen, whatever its own anchors say.
  if (!element.parent() || !element.parent()->rect) return {UiSystem::REFERENCE_WIDTH, UiSystem::REFERENCE_HEIGHT};
  const RectTransform& r = *element.rect;
  // The anchors' share of the parent plus the fixed part: anchors 0.3 to 0.7 across a 1000-unit
  // parent with no sizeDelta give 400.
  return (r.anchorMax - r.anchorMin) * ReferenceSize(*element.parent()) + r.sizeDelta;
}
}  // namespace

GameObject& KeepShape(GameObject& element) {
  // Measured before the anchors move, since the size is worked out from their spread.
  const Vec2 size = ReferenceSize(element);
  RectTransform& r = *element.rect;
  // Both anchors meet where the pivot lay, so the element stays put on the reference screen: 0.3
  // to 0.7 with a pivot of 0.5 becomes 0.5.
  r.anchorMin = r.anchorMax = r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot;
  r.sizeDelta = size;
  return element;
}

GameObject& FocusRing(Scene& scene) {
  GameObject& ring = Element(scene.canvas(), "FocusRing", {0, 0}, {0, 0});
  AddImage(ring, FOCUS, "ring", 32).raycastTarget = false;
  ring.AddComponent<CanvasGroup>();  // fades with the control it rings
  // Starts hidden; the scene's focus gets the pointer below and must find the ring alive, so it is
  // never destroyed here.
  ring.SetActive(false);
  scene.focus().ring = &ring;
  return ring;
}

GameObject& Screen(GameObject& parent, const std::string& name, Color backdrop) {
  GameObject& screen = Element(parent, name, {0, 0}, {1, 1});
  AddImage(screen, backdrop);
  return screen;
}

Switch MakeSwitch(GameObject& parent, const std::string& name, const std::string& caption, const std::string& icon,
                  Vec2 min, Vec2 max, std::function<void()> onClick) {
  // Made without a caption because the text shares the row with an icon and the track, and so
  // stands left-aligned in its own place.
  Button& button = MakeButton(parent, name, "", min, max, WHITE, std::move(onClick));
  GameObject& row = button.gameObject();
  Icon(row, "Icon", icon, {0.04f, 0.22f}, {0.18f, 0.82f}, BUTTON_BLUE);
  Label(row, "Caption", caption, TEXT_BUTTON, INK, {0.22f, 0.08f}, {0.75f, 1}, Text::Align::LEFT).bold = true;
  // A sliding switch: the off face, grey with its knob to the left, always lies under the on face, green with
  // its knob to the right, which the controller shows and hides.
  GameObject& track = Element(row, "Box", {0.7f, 0.24f}, {0.95f, 0.8f});
  auto face = [&](const std::string& name, Color ground, const std::string& word, Color ink, float knobAt) {
    GameObject& side = Element(track, name, {0, 0}, {1, 1});
    AddImage(side, ground, "panel", 32).raycastTarget = false;
    // Puts the word on the side the knob leaves free. Off: knob 0.03 to 0.41, word 0.42 to 0.96.
    // On: word 0.04 to 0.58, knob 0.59 to 0.97.
    const float wordAt = knobAt < 0.5f ? 0.42f : 0.04f;
    ArrangeText(Label(side, "Word", word, TEXT_SMALL, ink, {wordAt, 0.05f}, {wordAt + 0.54f, 1}), TEXT_BODY).bold = true;
    Icon(side, "Knob", "circle", {knobAt, 0.1f}, {knobAt + 0.38f, 0.9f}, WHITE);
    return &side;
  };
  // Off is added before On, so On covers it when shown; swapping the two calls would hide the On
  // face for good.
  face("Off", SWITCH_OFF, engine::Tr("OFF"), INK, 0.03f);
  GameObject& on = *face("On", GOOD, engine::Tr("ON"), INK, 0.59f);
  return {button, on};
}

FadingNote& MakeNote(GameObject& parent, const std::string& name, Vec2 min, Vec2 max) {
  GameObject& element = Element(parent, name, min, max);
  AddImage(element, WithAlpha(NIGHT, 0.95f), "panel", 32).raycastTarget = false;
  FadingNote& note = element.AddComponent<FadingNote>();
  note.group = &element.AddComponent<CanvasGroup>();
  // A note is only read, so presses pass through it to whatever lies beneath.
  note.group->blocksRaycasts = false;
  note.text = &Label(element, "Text", "", TEXT_BODY, WHITE, {0.03f, 0}, {0.97f, 1});
  element.SetActive(false);
  return note;
}

ScrollList MakeScrollList(GameObject& parent, const std::string& name, Vec2 min, Vec2 max) {
  GameObject& area = Element(parent, name, min, max);
  // An invisible ground, so a drag that starts between the buttons still scrolls.
  AddImage(area, CLEAR);
  ScrollView& view = area.AddComponent<ScrollView>();
  // Anchored along the top edge with its pivot there, the content starts with no height and grows
  // downwards as its sizeDelta.y is raised.
  GameObject& content = Element(area, "Content", {0, 1}, {1, 1});
  content.rect->pivot = {0.5f, 1};
  view.content = &content;
  return {view, content};
}

// Splits the box from min to max into equal cells, row by row from the top left, and returns their
// anchors; a count of zero or less gives an empty list.
std::vector<Anchors> GridCells(int count, int columns, Vec2 min, Vec2 max, Vec2 gap) {
  std::vector<Anchors> cells;
  if (count <= 0) return cells;
  // At least one column, to avoid dividing by zero, and no more than there are cells, so three
  // cells asked for in five columns fill the width as three.
  columns = std::max(1, std::min(columns, count));
  // Rounds up: 5 cells in 3 columns make (5 + 2) / 3 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 cell{((max.x - min.x) - gap.x * (columns - 1)) / columns, ((max.y - min.y) - gap.y * (rows - 1)) / rows};
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    const int inRow = std::min(columns, count - row * columns);
    // Centres a short last row: with 2 cells in 3 columns it moves right by half a cell and half a
    // gap. Full rows get 0.
    const float indent = (columns - inRow) * (cell.x + gap.x) / 2;
    // Fractions run upwards, so rows are counted down from max.y. Between 0.14 and 0.7 with a gap
    // of 0.03, two rows are 0.265 high and start at 0.435 and 0.14.
    const Vec2 low{min.x + indent + column * (cell.x + gap.x), max.y - (row + 1) * cell.y - row * gap.y};
    cells.push_back({low, low + cell});
  }
  return cells;
}

std::vector<GameObject*> Grid(GameObject& parent, const std::string& prefix, int count, int columns, Vec2 min,
                              Vec2 max, Vec2 gap) {
  std::vector<GameObject*> cells;
  // Raised before use, so names count from 1 ("RewardCard1") while the returned vector counts from
  // 0.
  int i = 0;
  for (const Anchors& at : GridCells(count, columns, min, max, gap))
    cells.push_back(&Element(parent, prefix + std::to_string(++i), at.min, at.max));
  return cells;
}

SpriteRenderer& Sprite(GameObject& object, const std::string& sprite, Vec2 size, Color color, int order) {
  auto& picture = object.AddComponent<SpriteRenderer>();
  picture.sprite = sprite;
  picture.size = size;
  picture.color = color;
  picture.sortingOrder = order;
  return picture;
}

}  // namespace app::kit
