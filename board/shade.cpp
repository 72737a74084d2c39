/*
 * Places a slot inside its cluster from the geometry table, and switches the collider that serves
 * as its drop area. Sticks call the switches as they enter and leave, so the collider doubles as
 * the record of whether the slot is free.
 */
#include "board/shade.h"

#include "board/answers.h"
#include "board/rules/slot_geometry.h"
#include "board/stick.h"
#include "engine/physics2d.h"
#include "engine/render.h"
#include "engine/scene.h"

void Shade::Setup(board::ClusterType type, int slot) {
  pos = slot;
  const board::SlotPlace place = board::PlaceOf(type, slot);
  gameObject().localPosition = {place.position.x, place.position.y, 0};
  gameObject().localEulerAngles = {0, 0, place.angle};
}

// The sequence is started on this slot as its owner, which lets Stick::Hover stop it before
// setting the hover tint.
void Shade::FlashWrong() { scene().sequences().Start(*this, board::Flash(sprite(), board::WRONG_TINT, Stick::REST_TINT)); }

void Shade::ActivateCollider() { gameObject().GetComponent<engine::Collider2D>()->enabled = true; }
void Shade::DeactivateCollider() { gameObject().GetComponent<engine::Collider2D>()->enabled = false; }
bool Shade::colliderOn() const { return gameObject().GetComponent<engine::Collider2D>()->enabled; }
engine::SpriteRenderer& Shade::sprite() const { return *gameObject().GetComponent<engine::SpriteRenderer>(); }
