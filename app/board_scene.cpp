#include "app/board_scene.h"

#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "engine/scene.h"

namespace app {
namespace {
using namespace engine;

// A stick is a little longer than its slot is wide apart, so neighbouring segments nearly touch.
constexpr Vec2 STICK_SIZE{0.13f, 0.86f};

SpriteRenderer& Picture(GameObject& object, const char* sprite, Color color, int order) {
  auto& picture = object.AddComponent<SpriteRenderer>();
  picture.sprite = sprite;
  picture.color = color;
  picture.size = STICK_SIZE;
  picture.sortingOrder = order;
  return picture;
}

}  // namespace

void RegisterBoardTemplates(Scene& scene) {
  scene.CreateTemplate("Prefabs/Shade Cluster").AddComponent<ShadeCluster>();

  GameObject& slot = scene.CreateTemplate("Prefabs/Shade");
  slot.tag = "Shade";
  slot.AddComponent<Shade>();
  Picture(slot, "slot", Stick::REST_TINT, 0);
  Picture(slot.AddChild("Mark"), "slot", Shade::MARK_TINT, -1);
  // The drop area is short of the slot's ends, so a resting stick next to it never overlaps it.
  slot.AddComponent<Collider2D>(Collider2D::Box({0.2f, 0.5f}));

  GameObject& stick = scene.CreateTemplate("Prefabs/Stick");
  Stick& movable = stick.AddComponent<Stick>();
  movable.isMoveable = true;
  Picture(stick, "stick", {1, 1, 1, 1}, 2);
  movable.boxCollider = &stick.AddComponent<Collider2D>(Collider2D::Box({0.26f, 0.66f}));
  movable.circleCollider = &stick.AddComponent<Collider2D>(Collider2D::Circle(0.12f));
  movable.circleCollider->enabled = false;

  GameObject& fixed = scene.CreateTemplate("Prefabs/Stick Dark");
  fixed.AddComponent<Stick>().isMoveable = false;
  Picture(fixed, "stick_dark", {1, 1, 1, 1}, 1);
}

}  // namespace app
