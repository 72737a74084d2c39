#include "app/board_scene.h"
#include "engine/catalogue.h"

#include "app/panel_kit.h"
#include "app/ui_kit.h"
#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/game_shades_controller.h"
#include "board/loupe.h"
#include "board/move_showing.h"
#include "board/stick.h"
#include "board/stick_cursor.h"
#include "engine/scene.h"
#include "ingame/game_board_controller.h"

namespace app {
namespace {
using namespace engine;

// A stick is a little longer than its slot is wide apart, so neighbouring segments nearly touch.
constexpr Vec2 STICK_SIZE{0.13f, 0.86f};
constexpr Color CLUE_GLOW{1, 0.85f, 0.3f, 0.95f};

}  // namespace

void RegisterBoardTemplates(Scene& scene) {
  scene.CreateTemplate("Prefabs/Shade Cluster").AddComponent<ShadeCluster>();

  GameObject& slot = scene.CreateTemplate("Prefabs/Shade");
  slot.tag = "Shade";
  slot.AddComponent<Shade>();
  kit::Sprite(slot, "slot", STICK_SIZE, Stick::REST_TINT, 0);
  kit::Sprite(slot.AddChild("Mark"), "slot", STICK_SIZE, Shade::MARK_TINT, -1);
  // The drop area is short of the slot's ends, so a resting stick next to it never overlaps it.
  slot.AddComponent<Collider2D>(Collider2D::Box({0.2f, 0.5f}));

  // A stick's picture is a child of it, so that lifting, gliding and shaking the picture leave the stick
  // itself, and its grab box and drag circle, where the game has it.
  GameObject& stick = scene.CreateTemplate("Prefabs/Stick");
  Stick& movable = stick.AddComponent<Stick>();
  movable.isMoveable = true;
  GameObject& picture = stick.AddChild("Picture");
  kit::Sprite(picture, "stick", STICK_SIZE, kit::WHITE, 2);
  movable.boxCollider = &stick.AddComponent<Collider2D>(Collider2D::Box({0.26f, 0.66f}));
  movable.circleCollider = &stick.AddComponent<Collider2D>(Collider2D::Circle(0.12f));
  movable.circleCollider->enabled = false;
  // Shown under the stick while it is held, over the interface like the stick itself; wider, so its soft
  // edge shows round a thin stick.
  GameObject& shadow = picture.AddChild("Shadow");
  kit::Sprite(shadow, "stick_shadow", STICK_SIZE * Vec2{1.8f, 1.06f}, {0, 0, 0.05f, 0.7f}, 4).overInterface = true;
  shadow.SetActive(false);
  // A bought clue's glow: the shadow's soft shape in warm light, under the stick.
  GameObject& glow = picture.AddChild("Glow");
  kit::Sprite(glow, "stick_shadow", STICK_SIZE * Vec2{2.6f, 1.2f}, CLUE_GLOW, 1);
  glow.SetActive(false);

  // The first level's lesson: a see-through stick over the resting ones, shown only by its glides.
  GameObject& ghost = scene.CreateTemplate("Prefabs/Ghost Stick");
  kit::Sprite(ghost, "stick", STICK_SIZE, kit::WithAlpha(kit::WHITE, 0), 3);
  ghost.AddComponent<MoveShowing>();

  GameObject& fixed = scene.CreateTemplate("Prefabs/Stick Dark");
  fixed.AddComponent<Stick>().isMoveable = false;
  kit::Sprite(fixed.AddChild("Picture"), "stick_dark", STICK_SIZE, kit::WHITE, 1);
}

void AddStickCursor(Scene& scene, GameShadesController& board, GameObject& boardScreen) {
  GameObject& ring = scene.world().AddChild("StickCursor");
  // A slot's outline a size up, round the stick.
  kit::Sprite(ring, "slot", {STICK_SIZE.x * 2.2f, STICK_SIZE.y * 1.2f}, kit::FOCUS, 1).enabled = false;
  StickCursor& cursor = ring.AddComponent<StickCursor>();
  cursor.gameShadesController = &board;
  Text& hint = kit::Label(boardScreen, "KeysHint", engine::Tr("Arrows: choose a stick \u00b7 Enter: pick up and drop \u00b7 Esc: put back"),
                               kit::TEXT_SMALL, kit::MUTED, {0.05f, kit::TOPBAR_BOTTOM - 0.07f},
                               {0.95f, kit::TOPBAR_BOTTOM - 0.01f});
  hint.gameObject().SetActive(false);
  // Upright, the line breaks in two and reads at a phone's least size.
  panel::Arrange(hint.gameObject(), [&hint](const panel::Room& room) {
    hint.fontSize = room.upright ? kit::TEXT_BODY : kit::TEXT_SMALL;
  });
  cursor.keysHint = &hint;
  board.stickCursor = &cursor;
}

void AddLoupe(Scene& scene, GameShadesController& board) {
  // After the board in the world, so it looks at the sticks once they have moved this frame.
  GameObject& holder = scene.world().AddChild("Loupe");
  Loupe& loupe = holder.AddComponent<Loupe>();
  loupe.gameShadesController = &board;
  loupe.lens = &holder.AddChild("Lens");
  // The lens's own orders lie under its copies of the board (Loupe adds 22 and up).
  loupe.rim = &kit::Sprite(*loupe.lens, "circle", {1, 1}, kit::WithAlpha(kit::WHITE, 0.9f), 20);
  loupe.rim->overInterface = true;
  loupe.disc = &kit::Sprite(loupe.lens->AddChild("Disc"), "circle", {1, 1}, GameBoardController::BOARD_COLOUR, 21);
  loupe.disc->overInterface = true;
  loupe.lens->SetActive(false);
}

}  // namespace app
