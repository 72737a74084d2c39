#include "board/loupe.h"

#include <algorithm>
#include <cmath>

#include "board/game_shades_controller.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "engine/scene.h"

namespace {
// In the interface's reference units, so the lens is the same size on the hand at any pixel density.
constexpr float LENS_SIZE = 440;
constexpr float FINGER = 180;  // from the touch point to the lens's edge
// The board round the touch it shows, in world units: the held stick whole and the slots beside it.
constexpr float VIEW_RADIUS = 0.7f;
constexpr float LEAST_ZOOM = 1.5f;
constexpr float RIM = 1.06f;  // the rim's size to the disc's
constexpr float HELD_OPACITY = 0.6f;
constexpr int LENS_ORDER = 20;  // over the held stick and its shadow

void Hide(engine::GameObject& object) {
  if (object.activeSelf()) object.SetActive(false);
}

template <class Visit>
void ForEachShown(const engine::GameObject& object, const Visit& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (const auto& child : object.children()) ForEachShown(*child, visit);
}
}  // namespace

const Stick* Loupe::HeldByFinger() const {
  if (!scene().input().pointerIsTouch || !gameShadesController->gameObject().activeInHierarchy()) return nullptr;
  for (const ShadeCluster* cluster : gameShadesController->shadeClusters)
    for (const Stick* stick : cluster->sticks)
      if (stick->isTouched() && !stick->heldByKeys()) return stick;
  return nullptr;
}

void Loupe::Update() {
  const Stick* held = HeldByFinger();
  if (!held) return Hide(*lens);
  const engine::Camera& camera = *gameShadesController->gameCamera;
  const engine::Vec2 screen = scene().screenSize;
  const float ppu = camera.PixelsPerUnit(screen);
  const float unit = engine::UiSystem::ScaleFactor(screen);
  const float across = std::max(LENS_SIZE * unit, 2 * VIEW_RADIUS * LEAST_ZOOM * ppu);  // pixels
  const float zoom = across / (2 * VIEW_RADIUS * ppu);
  const float half = across / 2 * RIM;  // the lens's outer radius
  const float reach = FINGER * unit + half;

  // Above the finger; where the screen's top edge is too near, beside it, away from the nearer side edge; never
  // past a side edge.
  const engine::Vec2 touch = scene().input().pointerPosition;
  engine::Vec2 centre = touch - engine::Vec2{0, reach};
  if (centre.y < half) centre = {touch.x < screen.x / 2 ? touch.x + reach : touch.x - reach, std::max(touch.y, half)};
  centre.x = std::clamp(centre.x, half, std::max(half, screen.x - half));  // a stick near a side edge
  const engine::Vec2 lensAt = camera.ScreenToWorld(centre, screen);
  lens->SetWorldPosition({lensAt.x, lensAt.y, 0});
  disc->size = engine::Vec2{1, 1} * (across / ppu);
  rim->size = disc->size * RIM;
  if (!lens->activeSelf()) lens->SetActive(true);

  // Every picture of the board that lies whole inside the lens once enlarged, drawn where it lies
  // from the held stick's centre, so the lens's centre is the stick's.
  const engine::Vec3 seen = held->gameObject().WorldPosition();
  const float room = across / 2 / ppu * 0.94f;  // world units, in the lens, inside the rim
  used_ = 0;
  for (const ShadeCluster* cluster : gameShadesController->shadeClusters) {
    ForEachShown(cluster->gameObject(), [&](const engine::GameObject& object) {
      const auto* picture = object.GetComponent<engine::SpriteRenderer>();
      if (!picture || !picture->enabled || object.name == "Shadow") return;
      const engine::Vec3 at = object.WorldPosition();
      const engine::Vec2 offset{at.x - seen.x, at.y - seen.y};
      const engine::Vec2 size = picture->size * object.WorldScale();
      if ((std::hypot(offset.x, offset.y) + std::max(size.x, size.y) / 2) * zoom > room) return;
      Copy(*picture, lensAt + offset * zoom, zoom);
      // Seen through, so the slot it would land in shows its light under it.
      if (&object == &held->picture()) copies_[used_ - 1]->color.a *= HELD_OPACITY;
    });
  }
  for (size_t i = used_; i < copies_.size(); ++i) copies_[i]->enabled = false;
}

void Loupe::Copy(const engine::SpriteRenderer& original, engine::Vec2 at, float zoom) {
  if (used_ == copies_.size()) {
    engine::GameObject& object = lens->AddChild("Copy");
    copies_.push_back(&object.AddComponent<engine::SpriteRenderer>());
    copies_.back()->overInterface = true;
  }
  engine::SpriteRenderer& copy = *copies_[used_++];
  engine::GameObject& object = copy.gameObject();
  object.SetWorldPosition({at.x, at.y, 0});
  object.localEulerAngles = {0, 0, original.gameObject().WorldAngle()};
  copy.enabled = true;
  copy.sprite = original.sprite;
  copy.color = original.color;
  copy.size = original.size * original.gameObject().WorldScale() * zoom;
  copy.sortingOrder = LENS_ORDER + 3 + original.sortingOrder;
}
