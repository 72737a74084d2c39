#pragma once

class Stick;

// One drop of a stick onto another slot, kept so that it can be undone.
struct Move {
  Move() = default;
  Move(Stick* stick, int prevCluster, int prevPos) : stick(stick), prevCluster(prevCluster), prevPos(prevPos) {}
  Stick* stick = nullptr;
  int prevCluster = -1;
  int prevPos = -1;
};
