/*
 * Builds the slots and sticks of one equation symbol and reads the symbol back from where its
 * sticks lie. Slots have to exist before sticks, since a stick being set up looks up its slot
 * through the controller and turns off that slot's drop area. The stick list is then changed from
 * outside, by sticks dropped into or out of the cluster, so each reading starts from the list and
 * not from the symbol first built.
 */
#include "board/shade_cluster.h"

#include "board/rules/digits.h"
#include "board/shade.h"
#include "board/stick.h"
#include "engine/scene.h"

// GenerateShade appends, so slot k ends up at index k only if the cluster had no slots before this
// call.
void ShadeCluster::SetShades(ClusterType type, int count) {
  clusterType = type;
  for (int k = 0; k < count; ++k) {
    Shade& shade = GenerateShade();
    switch (type) {
      case ClusterType::NUMBER: shade.SetupNumber(k); break;
      case ClusterType::ADD: shade.SetupAdd(k); break;
      case ClusterType::MULTIPLY: shade.SetupMultiply(k); break;
      case ClusterType::DIVIDE: shade.SetupDivide(k); break;
      case ClusterType::EQUAL: shade.SetupEqual(k); break;
    }
  }
}

void ShadeCluster::SetShadeNumber() { SetShades(ClusterType::NUMBER, board::DIGIT_SLOTS); }
void ShadeCluster::SetShadeAdd() { SetShades(ClusterType::ADD, 2); }
void ShadeCluster::SetShadeMultiply() { SetShades(ClusterType::MULTIPLY, 2); }
void ShadeCluster::SetShadeDivide() { SetShades(ClusterType::DIVIDE, 2); }
void ShadeCluster::SetShadeEqual() { SetShades(ClusterType::EQUAL, 2); }

void ShadeCluster::SetNumberPos(int slot) { GenerateStick().SetupNumber(slot); }

void ShadeCluster::SetStickNumber(int number) {
  clusterType = ClusterType::NUMBER;
  // Bit k of the pattern stands for slot k, the same numbering the slots were made with.
  const board::SlotMask pattern = board::DigitPattern(number);
  for (int k = 0; k < board::DIGIT_SLOTS; ++k)
    if (pattern & (1 << k)) SetNumberPos(k);
}

void ShadeCluster::SetStickAdd(bool isAdd) {
  clusterType = ClusterType::ADD;
  // The horizontal bar is a dark stick in both signs; only a plus gets an ordinary stick in slot
  // 1, and a minus leaves that slot without one.
  GenerateStickDark().SetupAdd(0);
  if (isAdd) GenerateStick().SetupAdd(1);
}

void ShadeCluster::SetStickMultiply() {
  clusterType = ClusterType::MULTIPLY;
  GenerateStickDark().SetupMultiply(0);
  GenerateStickDark().SetupMultiply(1);
}

void ShadeCluster::SetStickDivide() {
  clusterType = ClusterType::DIVIDE;
  GenerateStickDark().SetupDivide(0);
  GenerateStickDark().SetupDivide(1);
}

void ShadeCluster::SetStickEqual() {
  clusterType = ClusterType::EQUAL;
  GenerateStickDark().SetupEqual(0);
  GenerateStickDark().SetupEqual(1);
}

void ShadeCluster::LightSegments(int count) {
  // Clears the flags of the previous reading as well as sizing the list; without that, a slot
  // whose stick has left would still count as filled.
  segments.assign(count, false);
  for (const Stick* stick : sticks) segments.at(stick->pos) = true;
}

// Packs the flags into a mask for ReadDigit: sticks in slots 2 and 5 give 4 + 32 = 36. A '\0'
// reading adds nothing to the equation.
std::string ShadeCluster::CheckNumber(const std::string& equation) {
  LightSegments(board::DIGIT_SLOTS);
  board::SlotMask lit = 0;
  for (int k = 0; k < board::DIGIT_SLOTS; ++k)
    if (segments[k]) lit |= static_cast<board::SlotMask>(1 << k);
  const char read = board::ReadDigit(lit);
  return read ? equation + read : equation;
}

std::string ShadeCluster::CheckAdd(const std::string& equation) {
  LightSegments(2);
  // Slot 0 is the horizontal bar and slot 1 the vertical one, in the same order as the bits
  // ReadCluster passes.
  const char read = board::ReadPlusMinus(segments[0], segments[1]);
  return read ? equation + read : equation;
}

Shade& ShadeCluster::GenerateShade() {
  Shade& shade = *scene().Instantiate("Prefabs/Shade", gameObject()).GetComponent<Shade>();
  shade.gameShadesController = gameShadesController;
  shade.cluster = cluster;
  shade.gameObject().name = "Slot" + std::to_string(shades.size() + 1);  // for scripts: Slot1 is slot 0
  shades.push_back(&shade);
  return shade;
}

// Only creates and registers the stick; the caller must follow with one of its Setup methods. The
// controller and cluster index are filled in here because that setup needs both to find the slot.
Stick& ShadeCluster::Generate(const char* templatePath) {
  Stick& stick = *scene().Instantiate(templatePath, gameObject()).GetComponent<Stick>();
  stick.gameShadesController = gameShadesController;
  stick.cluster = cluster;
  sticks.push_back(&stick);
  return stick;
}

Stick& ShadeCluster::GenerateStick() { return Generate("Prefabs/Stick"); }
Stick& ShadeCluster::GenerateStickDark() { return Generate("Prefabs/Stick Dark"); }
