/*
 * Builds the row of clusters for the level in play and judges each drop on it. SetContent resets
 * the move count and rebuilds the row from the question. CheckEquation works on the drop last
 * given to SetLastMove: it counts it, completes the level or puts the stick back. The row in
 * shadeClusters is shared by nearly all of this, and a cluster's index in it is the number that
 * sticks and moves carry, so its order must follow the question's characters.
 */
#include "board/game_shades_controller.h"
#include "engine/catalogue.h"

#include "board/move_showing.h"
#include "board/rules/clue.h"
#include "board/rules/row.h"
#include "board/rules/slot_geometry.h"
#include "board/scalable_camera.h"
#include "board/shade.h"
#include "board/shade_cluster.h"
#include "board/stick.h"
#include "data/save_variables.h"
#include "engine/scene.h"
#include "ingame/game_complete_controller.h"
#include "ingame/game_hint_controller.h"
#include "menus/main_manager.h"
#include "services/audio_manager.h"

void GameShadesController::Prepare() {
  shadeClusters.clear();
  checkNumbers1.clear();
  checkOperators1.clear();
  checkNumbers2.clear();
  checkOperators2.clear();
  gameObject().SetActive(false);
}

void GameShadesController::ShowPanel() {
  gameObject().SetActive(true);
  SetContent();
  // Comes after SetContent because the fit depends on how many clusters the row has.
  FitCamera();
}

void GameShadesController::Update() {
  if (!(scene().screenSize == fittedScreen_)) FitCamera();
}

void GameShadesController::FitCamera() {
  scalableCamera->SetCamera(static_cast<int>(shadeClusters.size()));
  // Remembered so that Update fits again only when the size differs.
  fittedScreen_ = scene().screenSize;
}

void GameShadesController::HidePanel() {
  gameObject().SetActive(false);
  gameCamera->orthographicSize = 5;
}

const Level* GameShadesController::CurrentLevel() const {
  return mainManager->LevelInPlay();
}

void GameShadesController::SetContent() {
  move = 0;
  UpdateMovesText();
  restartButton->SetActive(false);
  if (const Level* level = CurrentLevel()) {
    if (level->move == 1) instructionText->text = engine::Tr("Move one stick to fix the equation");
    if (level->move == 2) instructionText->text = engine::Tr("Move two sticks to fix the equation");
  }
  // The clue and the ghost look up sticks and slots in the row, so the row is built before them.
  SetSticks();
  LightClue();
  if (ShowsTheMove()) ShowTheMove();
}

void GameShadesController::SetSticks() {
  // The children are listed first, so that destroying them cannot disturb the list being walked.
  std::vector<engine::GameObject*> oldRow;
  for (auto& child : gameObject().children()) oldRow.push_back(child.get());
  for (engine::GameObject* child : oldRow) scene().Destroy(*child);
  // The ghost is a child of the board and went with the rest, so its pointer must not be kept.
  moveShowing_ = nullptr;
  shadeClusters.clear();
  checkNumbers1.clear();
  checkOperators1.clear();
  checkNumbers2.clear();
  checkOperators2.clear();
  const Level* level = CurrentLevel();
  // A question the loader reported as unplayable builds no board rather than a misnumbered one.
  if (!level || !board::RowFromQuestion(level->question)) return;
  const std::string& question = level->question;
  // One cluster for each character, so the character's index is the cluster's number: in 3+4=7 the
  // equals sign is cluster 3.
  for (int i = 0; i < static_cast<int>(question.size()); ++i) {
    const char c = question[i];
    if (c >= '0' && c <= '9') GenerateNumberCluster(c - '0', i);
    if (c == '+' || c == '-') GenerateAddCluster(c == '+', i);
    if (c == '/') GenerateDivideCluster(i);
    if (c == '=') GenerateEqualCluster(i);
    if (c == 'x') GenerateMultiplyCluster(i);
  }
  UpdateShades();
}

// Makes a cluster from its template, numbers and names it, lays out its slots and adds it to the row; its
// sticks come after it joins the row, since they find their slots through it.
ShadeCluster& GameShadesController::GenerateCluster(int cluster, void (ShadeCluster::*setShades)()) {
  ShadeCluster& made = *scene().Instantiate("Prefabs/Shade Cluster", gameObject()).GetComponent<ShadeCluster>();
  made.cluster = cluster;
  made.gameShadesController = this;
  made.gameObject().name = "Cluster" + std::to_string(cluster + 1);  // for scripts: Cluster1 is leftmost
  (made.*setShades)();
  shadeClusters.push_back(&made);
  return made;
}

void GameShadesController::GenerateNumberCluster(int number, int cluster) {
  GenerateCluster(cluster, &ShadeCluster::SetShadeNumber).SetStickNumber(number);
}

void GameShadesController::GenerateAddCluster(bool isAdd, int cluster) {
  GenerateCluster(cluster, &ShadeCluster::SetShadeAdd).SetStickAdd(isAdd);
}

void GameShadesController::GenerateMultiplyCluster(int cluster) {
  GenerateCluster(cluster, &ShadeCluster::SetShadeMultiply).SetStickMultiply();
}

void GameShadesController::GenerateDivideCluster(int cluster) {
  GenerateCluster(cluster, &ShadeCluster::SetShadeDivide).SetStickDivide();
}

void GameShadesController::GenerateEqualCluster(int cluster) {
  GenerateCluster(cluster, &ShadeCluster::SetShadeEqual).SetStickEqual();
}

void GameShadesController::UpdateShades() {
  const int n = static_cast<int>(shadeClusters.size());
  for (int i = 0; i < n; ++i) {
    // Centres the row on the board's origin: five clusters lie at -2, -1, 0, 1 and 2 spacings,
    // four at -1.5, -0.5, 0.5 and 1.5.
    const float x = board::CLUSTER_SPACING * (static_cast<float>(i) - static_cast<float>(n - 1) / 2);
    shadeClusters[i]->gameObject().localPosition = {x, 0, 0};
  }
}

std::string GameShadesController::ReadEquation() const {
  std::string equation;
  for (ShadeCluster* cluster : shadeClusters) {
    switch (cluster->clusterType) {
      // CheckNumber and CheckAdd take the text so far and their result replaces it, while the
      // signs that cannot change are simply appended.
      case ShadeCluster::ClusterType::NUMBER: equation = cluster->CheckNumber(equation); break;
      case ShadeCluster::ClusterType::ADD: equation = cluster->CheckAdd(equation); break;
      case ShadeCluster::ClusterType::MULTIPLY: equation += 'x'; break;
      case ShadeCluster::ClusterType::DIVIDE: equation += '/'; break;
      case ShadeCluster::ClusterType::EQUAL: equation += '='; break;
    }
  }
  return equation;
}

// A drop before the last allowed move is only counted, whatever the row reads. The last one must
// make a true equation; if not, it is undone and not counted, so the player can try again. With
// two moves allowed, the first drop takes the first branch (0 + 1 < 2) and the second is judged.
void GameShadesController::CheckEquation() {
  // The left side ends at the first equals sign; a second one leaves the equation ill formed.
  const std::string equation = ReadEquation();
  const std::size_t equals = equation.find('=');
  // With no equals sign the whole text becomes the left side and the right side is empty.
  equation1 = equation.substr(0, equals);
  equation2 = equals == std::string::npos ? "" : equation.substr(equals + 1);
  const bool wellFormed = equation2.find('=') == std::string::npos;
  const Level* level = CurrentLevel();
  const int allowed = level ? level->move : 0;
  if (move + 1 < allowed) {
    AddMove();
    LightClue();
  } else if (wellFormed && CheckEquationValidity() && CheckEquationCorrectness()) {
    AddMove();
    // Lit in the wait before the panel covers it, so the player sees what they made.
    for (ShadeCluster* cluster : shadeClusters)
      for (Stick* stick : cluster->sticks) {
        stick->MarkClue(false);
        stick->Light();
      }
    mainManager->gameCompleteController->ShowPanel();
  } else {
    // Looked up before ResetLastMove, which overwrites the stick's cluster and pos with the old
    // ones.
    Shade& aimedAt = *shadeClusters.at(lastMove.stick->cluster)->shades.at(lastMove.stick->pos);
    ResetLastMove();
    AnswerWrongMove(aimedAt);
    LightClue();
  }
}

std::vector<board::ClusterState> GameShadesController::Row() const {
  std::vector<board::ClusterState> row;
  for (const ShadeCluster* cluster : shadeClusters) {
    board::SlotMask lit = 0;
    // One bit for each slot: sticks in slots 0, 2 and 5 give 0b100101.
    for (const Stick* stick : cluster->sticks) lit |= static_cast<board::SlotMask>(1 << stick->pos);
    row.push_back({cluster->clusterType, lit});
  }
  return row;
}

Stick* GameShadesController::StickStillToMove() const {
  const Level* level = CurrentLevel();
  if (!level) return nullptr;
  const auto question = board::RowFromQuestion(level->question), answer = board::RowFromQuestion(level->answer);
  if (!question || !answer) return nullptr;
  // The rules name a cluster and a slot, so the loop below finds the stick that lies there now.
  const std::optional<board::SlotRef> at = board::StickStillToMove(*question, Row(), *answer);
  if (!at) return nullptr;
  for (Stick* stick : shadeClusters.at(at->cluster)->sticks)
    if (stick->pos == at->slot) return stick;
  return nullptr;
}

void GameShadesController::LightClue() {
  const GameHintController* hint = mainManager->gameHintsController;
  // With no clue to show this is null, which matches no stick, so the same loop below also puts
  // out an old glow.
  Stick* clue = hint && hint->clueShown() ? StickStillToMove() : nullptr;
  for (ShadeCluster* cluster : shadeClusters)
    for (Stick* stick : cluster->sticks) stick->MarkClue(stick == clue);
}

bool GameShadesController::ShowsTheMove() const {
  // Standard pack progress that has no value counts as 0, so a new player gets the lesson.
  return !mainManager->dailyLevel && mainManager->currentPack == 0 && mainManager->currentLevel == 0 &&
         SaveVariables::instance->standardPackProgress.Get(0).value_or(0) == 0;
}

void GameShadesController::ShowTheMove() {
  const Level* level = CurrentLevel();
  if (!level || shadeClusters.empty()) return;
  const auto question = board::RowFromQuestion(level->question), answer = board::RowFromQuestion(level->answer);
  if (!question || !answer) return;
  const std::optional<board::RowDifference> move = board::Difference(*question, *answer);
  // The ghost needs a slot to leave and a slot to reach. Only the first of each is used, so it
  // shows a single stick's move.
  if (!move || move->toEmpty.empty() || move->toFill.empty()) return;
  // Where a slot lies on the board, in the board's own frame.
  auto place = [&](board::SlotRef at, engine::Vec3& position, float& angle) {
    const engine::GameObject& slot = shadeClusters.at(at.cluster)->shades.at(at.slot)->gameObject();
    // Goes by way of world coordinates, since a slot's local position is not in the board's frame,
    // where the ghost is placed.
    const engine::Vec3 world = slot.WorldPosition();
    const engine::Vec2 local = gameObject().WorldToLocal({world.x, world.y});
    position = {local.x, local.y, 0};
    angle = slot.WorldAngle() - gameObject().WorldAngle();
  };
  engine::Vec3 from, to;
  float fromAngle = 0, toAngle = 0;
  place(move->toEmpty.front(), from, fromAngle);
  place(move->toFill.front(), to, toAngle);
  engine::GameObject& ghost = scene().Instantiate("Prefabs/Ghost Stick", gameObject());
  ghost.name = "GhostStick";
  moveShowing_ = ghost.GetComponent<MoveShowing>();
  moveShowing_->Show(from, fromAngle, to, toAngle);
}

void GameShadesController::StickTaken() {
  // Later drags find no ghost and stop here.
  if (!moveShowing_) return;
  scene().Destroy(moveShowing_->gameObject());
  moveShowing_ = nullptr;
}

void GameShadesController::AnswerWrongMove(Shade& aimedAt) {
  lastMove.stick->Shake();
  aimedAt.FlashWrong();
  AudioManager::instance->Play("Wrong");
  AudioManager::instance->Vibrate(WRONG_MOVE_VIBRATION_MS);
}

// Fills the number and operator lists that CheckEquationCorrectness compares, so it has to run
// first and succeed. When the left side fails, the right side is not parsed and its lists stay as
// they were.
bool GameShadesController::CheckEquationValidity() {
  return board::ParseSide(equation1, checkNumbers1, checkOperators1) &&
         board::ParseSide(equation2, checkNumbers2, checkOperators2);
}

bool GameShadesController::CheckEquationCorrectness() {
  return board::SidesEqual(checkNumbers1, checkOperators1, checkNumbers2, checkOperators2);
}

// Only the place the stick left is kept. The place it went to is read from the stick itself, so
// its cluster and pos must already be the new ones when CheckEquation runs.
void GameShadesController::SetLastMove(Stick* stick, int prevCluster, int prevPos) {
  lastMove = Move(stick, prevCluster, prevPos);
}

void GameShadesController::ResetLastMove() {
  Stick& s = *lastMove.stick;
  // A move within one cluster keeps its owner and parent, so only the slots need changing.
  if (lastMove.prevCluster != s.cluster) {
    std::erase(shadeClusters.at(s.cluster)->sticks, &s);
    ShadeCluster& back = *shadeClusters.at(lastMove.prevCluster);
    back.sticks.push_back(&s);
    s.gameObject().SetParent(back.gameObject());
  }
  // The stick's cluster and pos still name the slot it was dropped on, so this must come before
  // they are overwritten. The slot given up gets its collider back and the one filled again loses
  // it.
  shadeClusters.at(s.cluster)->shades.at(s.pos)->ActivateCollider();
  shadeClusters.at(lastMove.prevCluster)->shades.at(lastMove.prevPos)->DeactivateCollider();
  s.cluster = lastMove.prevCluster;
  s.pos = lastMove.prevPos;
  // Last, once the parent, cluster and slot all name the old place.
  s.PlaceInSlot();
}

void GameShadesController::AddMove() {
  ++move;
  UpdateMovesText();
}

void GameShadesController::UpdateMovesText() {
  const Level* level = CurrentLevel();
  const int allowed = level ? level->move : 0;
  // Restart is offered only partway through: after the first of two moves (1 >= 1 and 1 < 2), and
  // never in a one-move level.
  restartButton->SetActive(move >= 1 && move < allowed);
  // Translated before it is filled, so a translation can put the two numbers in its own order.
  movesText->text = engine::Fill(engine::Fill(engine::Tr("Moves: {made} / {allowed}"), "made", std::to_string(move)), "allowed",
                                 std::to_string(allowed));
}
