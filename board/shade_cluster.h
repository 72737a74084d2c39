#pragma once
#include <string>
#include <vector>

#include "board/rules/row.h"
#include "engine/object.h"

class GameShadesController;
class Shade;
class Stick;

// One symbol position of the equation: its slots, and the sticks lying in them now.
class ShadeCluster : public engine::Behaviour<ShadeCluster> {
 public:
  using ClusterType = board::ClusterType;

  GameShadesController* gameShadesController = nullptr;
  std::vector<Shade*> shades;  // slot k at index k
  std::vector<Stick*> sticks;  // in order of arrival
  ClusterType clusterType = ClusterType::NUMBER;
  int cluster = 0;

  void SetShadeNumber();
  void SetShadeAdd();
  void SetShadeMultiply();
  void SetShadeDivide();
  void SetShadeEqual();
  void SetStickNumber(int number);
  void SetStickAdd(bool isAdd);
  void SetStickMultiply();
  void SetStickDivide();
  void SetStickEqual();

  // The equation so far with this cluster's character appended; unchanged when it holds no stick.
  std::string CheckNumber(const std::string& equation);
  std::string CheckAdd(const std::string& equation);

 private:
  void SetShades(ClusterType type, int count);
  Shade& GenerateShade();
  Stick& GenerateStick();
  Stick& GenerateStickDark();
  Stick& Generate(const char* templatePath);
  void SetNumberPos(int slot);
  void LightSegments(int count);

  std::vector<bool> segments;  // the read-back's scratch: which slots hold a stick, made anew each time
};
