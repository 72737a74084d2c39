#pragma once
#include <string>
#include <vector>

#include "board/move.h"
#include "board/rules/equation.h"
#include "board/rules/row.h"
#include "engine/object.h"

class MainManager;
class MoveShowing;
class ScalableCamera;
class Shade;
class ShadeCluster;
class Stick;
class StickCursor;
struct Level;
namespace engine {
class Camera;
class Text;
}  // namespace engine

// The puzzle board: builds the row of clusters of the level in play and judges every drop.
class GameShadesController : public engine::Behaviour<GameShadesController> {
 public:
  using OperatorType = board::OperatorType;

  MainManager* mainManager = nullptr;
  engine::Camera* gameCamera = nullptr;
  ScalableCamera* scalableCamera = nullptr;
  std::vector<ShadeCluster*> shadeClusters;
  engine::GameObject* restartButton = nullptr;
  engine::Text* movesText = nullptr;
  engine::Text* instructionText = nullptr;
  StickCursor* stickCursor = nullptr;  // the keys' hand
  int move = 0;
  Move lastMove;

  void Prepare();
  void ShowPanel();
  // The window may change size while a level is shown, a stick held or not: the camera follows.
  void Update() override;
  void SetContent();
  void HidePanel();
  void CheckEquation();
  // The equation as the sticks on the board read now, left to right, every equals sign kept.
  std::string ReadEquation() const;
  void SetLastMove(Stick* stick, int prevCluster, int prevPos);
  // The sticks as they lie now, cluster by cluster, as the rules read a row.
  std::vector<board::ClusterState> Row() const;
  // The stick the level's answer still moves, as the board lies now; none when the answer does not line up.
  Stick* StickStillToMove() const;
  // While a clue is bought, the stick still to move glows, and only it.
  void LightClue();
  // The first drag of the first level ends its showing of the move.
  void StickTaken();

 private:
  const Level* CurrentLevel() const;  // none when the pack in play did not load
  bool CheckEquationValidity();
  bool CheckEquationCorrectness();
  void ResetLastMove();
  // The stick that went back shakes, the slot it was aimed at flashes, "Wrong" sounds and a phone buzzes.
  static constexpr int WRONG_MOVE_VIBRATION_MS = 60;
  void AnswerWrongMove(Shade& aimedAt);
  void AddMove();
  void UpdateMovesText();
  void SetSticks();
  ShadeCluster& GenerateCluster(int cluster, void (ShadeCluster::*setShades)());
  void GenerateNumberCluster(int number, int cluster);
  void GenerateAddCluster(bool isAdd, int cluster);
  void GenerateMultiplyCluster(int cluster);
  void GenerateDivideCluster(int cluster);
  void GenerateEqualCluster(int cluster);
  void UpdateShades();
  void FitCamera();
  // Pack 1's first level, until it is solved once, shows its move until the first drag.
  bool ShowsTheMove() const;
  void ShowTheMove();

  MoveShowing* moveShowing_ = nullptr;

  engine::Vec2 fittedScreen_;

  // The equation check's sides as read, and their numbers and operators as parsed and reduced.
  std::string equation1;
  std::string equation2;
  std::vector<float> checkNumbers1;
  std::vector<OperatorType> checkOperators1;
  std::vector<float> checkNumbers2;
  std::vector<OperatorType> checkOperators2;
};
