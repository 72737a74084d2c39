/*
 * Runs a stick through being picked up, carried and dropped, by pointer or by keys, and plays its
 * answers. While it is carried, Hover records the slot under it in collidedPos and
 * collidedCluster, where -1 means no target. Drop is the common end of both paths: with a target
 * it moves the stick in the board's records and has the equation checked, and in either case it
 * lays the stick into the slot that its cluster and pos then name. Only the picture child is
 * lifted or shaken, so those effects leave the stick's own position alone.
 */
#include "board/stick.h"

#include <algorithm>
#include <cmath>

#include "board/answers.h"
#include "board/game_shades_controller.h"
#include "board/rules/slot_geometry.h"
#include "board/shade.h"
#include "board/shade_cluster.h"
#include "engine/scene.h"

namespace {
constexpr int RESTING_ORDER = 2, DRAGGED_ORDER = 5;
// A held stick is lifted off the board: a little larger, over a soft shadow that falls down and to the right.
constexpr float LIFTED_SCALE = 1.15f;
constexpr engine::Vec2 SHADOW_OFFSET{0.06f, -0.1f};
constexpr float GRAB_WIDTH = 0.26f;
}  // namespace

void Stick::Setup(board::ClusterType type, int slot) {
  pos = slot;
  // An occupied slot must not accept a drop, so its drop area goes off. The controller and cluster
  // index must be set by now, and the cluster already be in the controller's list with its slots
  // made.
  gameShadesController->shadeClusters.at(cluster)->shades.at(pos)->DeactivateCollider();
  const board::SlotPlace place = board::PlaceOf(type, slot);
  gameObject().localPosition = {place.position.x, place.position.y, 0};
  gameObject().localEulerAngles = {0, 0, place.angle};
}

// Copies local values, which is right only while the stick is a child of the same cluster as the
// slot; Drop changes the parent before calling this.
void Stick::PlaceInSlot() {
  const engine::GameObject& slot = gameShadesController->shadeClusters.at(cluster)->shades.at(pos)->gameObject();
  gameObject().localPosition = slot.localPosition;
  gameObject().localEulerAngles = slot.localEulerAngles;
}

void Stick::Relink(const engine::CloneMap& map) {
  boxCollider = map.Find(boxCollider);
  circleCollider = map.Find(circleCollider);
}

void Stick::Start() {
  // A fixed stick stops here, so its collider pointers are never used.
  if (!isMoveable) return;
  Rest();
  isTouched_ = false;
  collidedPos = collidedCluster = -1;
}

void Stick::Rest() {
  boxCollider->enabled = true;
  circleCollider->enabled = false;
  Lift(false);
}

engine::GameObject& Stick::picture() const { return *gameObject().Find("Picture"); }

void Stick::Lift(bool lifted) {
  engine::GameObject& pic = picture();
  // Only the picture grows: the drag circle keeps its reach.
  pic.localScale = lifted ? engine::Vec3{LIFTED_SCALE, LIFTED_SCALE, 1} : engine::Vec3{1, 1, 1};
  if (auto* sprite = pic.GetComponent<engine::SpriteRenderer>()) {
    sprite->sortingOrder = lifted ? DRAGGED_ORDER : RESTING_ORDER;
    sprite->overInterface = lifted;
  }
  if (engine::GameObject* shadow = pic.Find("Shadow")) shadow->SetActive(lifted);
}

void Stick::TakeInHand() {
  scene().sequences().StopAll(*this);  // picked up mid-shake: the hand has it now
  gameShadesController->StickTaken();
  // A shake or glide stopped midway leaves the picture off centre and turned, so it is set
  // straight on the stick again.
  picture().localPosition = {0, 0, 0};
  picture().localEulerAngles = {0, 0, 0};
  Lift(true);
  PlaceShadow();
}

void Stick::PlaceShadow() {
  engine::GameObject* shadow = picture().Find("Shadow");
  if (!shadow) return;
  // Kept down and to the right on the screen, whichever way the stick turns.
  const engine::Vec2 local = engine::Rotate(SHADOW_OFFSET, -gameObject().WorldAngle()) * (1 / LIFTED_SCALE);
  // Dividing by LIFTED_SCALE cancels the enlarged picture's scale: 0.06 becomes about 0.052, which
  // the picture draws as 0.06 again.
  shadow->localPosition = {local.x, local.y, 0};
}

engine::Vec2 Stick::PointerInWorld() const {
  return gameShadesController->gameCamera->ScreenToWorld(scene().input().pointerPosition, scene().screenSize);
}

void Stick::Shake() {
  // The stick is home already; its picture starts from where the hand let it go.
  engine::GameObject& pic = picture();
  // Drop saved the world position and angle. Turned into the stick's own frame, they show the
  // picture at the release point while the stick itself stays in its slot.
  const engine::Vec2 from = gameObject().WorldToLocal(letGoAt_);
  pic.localPosition = {from.x, from.y, 0};
  pic.localEulerAngles = {0, 0, letGoAngle_ - gameObject().WorldAngle()};
  const engine::Vec2 across = engine::Rotate({1, 0}, -gameObject().WorldAngle());  // side to side on the screen
  scene().sequences().Start(*this, board::GlideHomeAndShake(pic, across));
}

void Stick::Light() {
  if (auto* sprite = picture().GetComponent<engine::SpriteRenderer>())
    scene().sequences().Start(*this, board::Light(*sprite, board::LIT_TINT));
}

void Stick::MarkClue(bool marked) {
  if (engine::GameObject* glow = picture().Find("Glow")) glow->SetActive(marked);
}

// The glow's active flag is the only record of a clue; a picture without a glow counts as
// unmarked.
bool Stick::markedAsClue() const {
  const engine::GameObject* glow = picture().Find("Glow");
  return glow && glow->activeSelf();
}

void Stick::AnswerPress() {
  const engine::SpriteRenderer* sprite = picture().GetComponent<engine::SpriteRenderer>();
  // A press during a running sequence is ignored, so wiggles do not pile up.
  if (!sprite || scene().sequences().RunningCount(*this) > 0) return;
  const engine::Vec2 p = PointerInWorld();
  // The stick's own length, and as wide as a movable stick's grab box, so a thin bar is easy to hit.
  const engine::Vec2 local = gameObject().WorldToLocal(p);
  // Measured from the stick's centre in its own frame, so the test turns with the stick; a press
  // up to 0.13 to either side counts even on a thinner bar.
  if (std::abs(local.x) > std::max(sprite->size.x, GRAB_WIDTH) / 2 || std::abs(local.y) > sprite->size.y / 2) return;
  for (const ShadeCluster* cluster : gameShadesController->shadeClusters)
    for (const Stick* other : cluster->sticks)
      if (other->isMoveable && other->boxCollider->enabled && other->boxCollider->OverlapPoint(p)) return;
  scene().sequences().Start(*this, board::Wiggle(gameObject()));
}

void Stick::Update() {
  // A stick held by the keys also has isTouched_ set, so without this check the pointer branches
  // below would drag or drop it.
  if (heldByKeys_) return;
  if (scene().ui().pointerOverUi()) return;
  const engine::Input& input = scene().input();
  if (!isMoveable) {
    if (input.pointerWentDown) AnswerPress();
    return;
  }
  if (input.pointerWentDown) {
    // Every movable stick sees the same press, and only the one whose grab box holds the pointer
    // goes on.
    if (!boxCollider->OverlapPoint(PointerInWorld())) return;
    isTouched_ = true;
    // The grab box gives way to the circle for the length of the drag; Rest swaps them back.
    boxCollider->enabled = false;
    circleCollider->enabled = true;
    // Forgets the target of an earlier drag, so letting go before touching a slot sends the stick
    // home.
    collidedPos = collidedCluster = -1;
    TakeInHand();
  } else if (input.pointerHeld && isTouched_) {
    const engine::Vec2 p = PointerInWorld();
    gameObject().SetWorldPosition({p.x, p.y, 0});
    PlaceShadow();
  } else if (input.pointerWentUp && isTouched_) {
    Drop();
  }
}

void Stick::PickUp() {
  isTouched_ = heldByKeys_ = true;
  // No drag circle: the keys choose the slot, where a circle could overlap a neighbour as well.
  boxCollider->enabled = false;
  collidedPos = collidedCluster = -1;
  TakeInHand();
}

void Stick::CarryTo(const Shade& slot) {
  // Has to run before Hover overwrites the target, or the slot just left would keep its hover
  // tint.
  Unhover();
  const engine::Vec3 at = slot.gameObject().WorldPosition();
  gameObject().SetWorldPosition({at.x, at.y, 0});
  Hover(slot);
  // Comes after Hover, which turns the stick to the slot's angle; the shadow's offset depends on
  // that angle.
  PlaceShadow();
}

void Stick::PutBack() {
  Unhover();
  // Cleared only after Unhover has used the indices. With no target, Drop skips the move and the
  // equation check and just lays the stick back.
  collidedPos = collidedCluster = -1;
  Drop();
}

void Stick::Unhover() {
  if (!heldByKeys_ || collidedPos < 0) return;
  gameShadesController->shadeClusters.at(collidedCluster)->shades.at(collidedPos)->sprite().color = REST_TINT;
}

void Stick::Drop() {
  // Must come before heldByKeys_ is cleared, since Unhover does nothing for a stick the keys do
  // not hold.
  Unhover();
  isTouched_ = heldByKeys_ = false;
  // Taken before the parent and position change below; Shake needs the place where the hand let
  // go.
  const engine::Vec3 at = gameObject().WorldPosition();
  letGoAt_ = {at.x, at.y};
  letGoAngle_ = gameObject().WorldAngle();
  if (collidedPos >= 0) {
    GameShadesController& board = *gameShadesController;
    // Passes the old cluster and slot, so it has to come before both are overwritten.
    board.SetLastMove(this, cluster, pos);
    // A move within one cluster changes only pos; the stick list and the parent stay as they are.
    if (cluster != collidedCluster) {
      std::erase(board.shadeClusters.at(cluster)->sticks, this);
      ShadeCluster& target = *board.shadeClusters.at(collidedCluster);
      target.sticks.push_back(this);
      gameObject().SetParent(target.gameObject());
    }
    // The old slot opens while cluster and pos still name it; after the two assignments the same
    // expression names the new slot, which closes.
    board.shadeClusters.at(cluster)->shades.at(pos)->ActivateCollider();
    pos = collidedPos;
    cluster = collidedCluster;
    board.shadeClusters.at(cluster)->shades.at(pos)->DeactivateCollider();
    // Called once lists, indices and drop areas agree, because the cluster readings go by each
    // stick's list and pos.
    board.CheckEquation();
  }
  // Reads cluster and pos afresh after the check, so the stick lies wherever they say at that
  // point.
  PlaceInSlot();
  Rest();
}

void Stick::OnTriggerStay(engine::Collider2D& other) {
  // Each report overwrites the target, so when the circle touches several slots the last one
  // reported is where the stick would drop.
  if (other.gameObject().tag == "Shade") Hover(*other.gameObject().GetComponent<Shade>());
}

void Stick::Hover(const Shade& slot) {
  scene().sequences().StopAll(slot);  // a flash from a failed drop gives way to the hover
  // Previews the fit by turning the stick to the slot's angle; its position is left to the pointer
  // or to CarryTo.
  gameObject().localEulerAngles = slot.gameObject().localEulerAngles;
  slot.sprite().color = HOVER_TINT;
  collidedPos = slot.pos;
  collidedCluster = slot.cluster;
}

void Stick::OnTriggerExit(engine::Collider2D& other) {
  if (other.gameObject().tag == "Shade") other.gameObject().GetComponent<Shade>()->sprite().color = REST_TINT;
  // Leaving one slot clears the target even if the circle still touches another; the next
  // OnTriggerStay for that one sets it again.
  collidedPos = collidedCluster = -1;
}
