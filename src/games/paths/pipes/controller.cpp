/*
 * Runs the rounds of the pipe game: a board is built, taps turn its tiles, and the old board is
 * cleared while the next is pending. Taps count only while rotationBlocked_ is false; a turn, a
 * win and the clearing of a board each set it. A turn evaluates the water twice, first without the
 * turning tile and then with it.
 */
#include "games/paths/pipes/controller.h"

#include "core/helpers/routines.h"
#include "core/manager_sound.h"

namespace Pipes {
namespace {

constexpr char kGameId[] = "pipes";
constexpr float kPauseBeforeBoard = 1;

}  // namespace

void Controller::Start2() {
  ReportStart(kGameId);
  instance = this;
  progress->completionFill->fillAmount = 0;
  straightPipes_ = {pipes.at(0), pipes.at(1), pipes.at(2)};
  curvedPipes_ = {pipes.at(1), pipes.at(2), pipes.at(3)};
  loadLevel ? LoadPipes() : BuildAfterPause();
}

void Controller::Next2() {
  StartSequence(DestroyPipes());
  BuildAfterPause();
  progress->SetAmount(Fraction(currentLevel, iterations), Vec3{}, Camera::Current());
}

void Controller::End2() {
  Log::Debug("Finished");
  ReportCompleted(kGameId);
}

void Controller::BuildAfterPause() {
  StartSequence(
      Routines::Do(kPauseBeforeBoard, [this] { loadLevel ? LoadPipes() : CreatePipes(); }));
}

void Controller::CellDown(int y, int x) {
  if (rotationBlocked_ || Grid()(y, x).empty) return;
  rotationBlocked_ = true;
  gridInfo_(y, x).Rotate(rotationDuration);
  // Set before Evaluate, so that its search skips this tile.
  ignoredCell_ = {y, x};
  Evaluate();
  ManagerSound::PlayEffect(rotateSound);
  StartSequence(FinishTurn());
}

Sequence Controller::FinishTurn() {
  co_await RealSeconds(rotationDuration);
  // Cleared before Evaluate, which may find the board solved and start FinishIteration; that
  // blocks taps again, and a later reset here would undo it.
  rotationBlocked_ = false;
  ignoredCell_.reset();
  Evaluate();
}

Sequence Controller::FinishIteration() {
  rotationBlocked_ = true;
  finalWaterParticles->node().SetActive(true);
  waterArrived();
  co_await Seconds(finalWaterTime);
  finalWaterParticles->node().SetActive(false);
  Answer(true);
  Next();
}

Sequence Controller::DestroyPipes() {
  // Kept locally because the next board is already scheduled, and cellParent_ may name another
  // node by the time of Destroy.
  const Ref<Node> board = cellParent_;
  rotationBlocked_ = true;
  WaterLinesUpdate({});
  boardCleared();
  co_await RealSeconds(waterAnimationDuration);
  for (Cell* cell : board->GetAllInChildren<Cell>()) cell->HideAnimation();
  co_await RealSeconds(Cell::kFadeTime);
  Destroy(board);
}

}  // namespace Pipes
