/*
 * Plays one board after another and carries the piece in the hand. Start2 shuffles the pictures,
 * PlayRandomLevel spawns a board for the current one, and FinishBoard destroys that board before
 * Next moves on. StartDraggingPiece begins a drag, Update2 moves the drag copy, and
 * EndDraggingPiece either places the piece or returns it to the tray.
 */
#include "games/pictures/jigsaw/controller.h"

#include "core/helpers/utils.h"
#include "core/main.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "menu/drop_down/desplegable.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace Puzzle {
namespace {

constexpr char kGameId[] = "puzzle";

constexpr float kStarSpan = 0.2f;
constexpr float kStarScatter = 2;
constexpr float kPauseAfterBoard = 1;

/// The level itself has asked for the menu already.
void FallSilent() {
  // With a drop-down present, its callback is all that runs, and no sound is stopped here.
  if (const Ref<Desplegable> dropDown = Desplegable::Instance()) return dropDown->CallbackReturn();
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
}

}  // namespace

void Controller::Start2() {
  // PlayRandomLevel and Play index these lists without a check: the pictures by numbers below
  // `iterations`, the boards by `difficulty`.
  if (!Keeps({{std::ssize(puzzleImages) >= iterations, "it has too few pictures"},
              {difficulty >= 0 && difficulty < std::ssize(puzzlePrefabs),
               "it has no board of its difficulty"}})) {
    return;
  }
  ReportStart(kGameId);
  levelOrder_ = Utils::ShuffledIndexArray(iterations);
  PlayRandomLevel();
  puzzle->ToggleHint();
}

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::Exit() { ManagerScenes::ReloadScene(); }

void Controller::PlayRandomLevel() {
  const int pick = levelOrder_[currentLevel];
  Log::Debug("Pick: {}", pick);
  // Must be set before Play, since the new board and its tray items read it through `instance`.
  puzzleImage = puzzleImages[pick];
  Play();
}

void Controller::Play() {
  pieceDragging = lastPieceOver = kNoPiece;
  puzzle = Spawn(puzzlePrefabs[difficulty]()).Get<Puzzle>();
  draggingPiece = puzzle->draggingImageHolder->GetInParents<DraggingPiece>();
}

void Controller::Update2() {
  if (Input::WentDown(Key::Back)) return FallSilent();
  if (!isDragging) return;

  const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  // The piece, not the copy's origin, belongs under the pointer. With the piece at (2, -1) from
  // the origin and the pointer at (3, 1), the copy goes to (1, 2).
  draggingPiece->node().SetPosition(pointer - actualOffset_);
  if (Input::WentUp(MouseButton::Left)) EndDraggingPiece(pieceDragging);
}

void Controller::StartDraggingPiece(int id) {
  // A quick tap leaves a piece in the hand. It goes back when another is taken.
  if (isDragging) puzzle->MenuItemActive(pieceDragging, true);

  ManagerSound::PlayEffect(uiSelectionAudio);
  draggingPiece->ActivatePiece(id);
  pieceDragging = id;
  actualOffset_ = draggingPiece->GetOffset(id).xy();
  isDragging = true;
  puzzle->ScrollEnabled(false);
  puzzle->MenuItemActive(id, false);
  // Puts the copy under the pointer at once, or it would show for a moment where the last drag
  // left it.
  Update2();
}

void Controller::EndDraggingPiece(int id) {
  Log::Debug("Placing {} into {}", id, lastPieceOver);
  isDragging = false;
  draggingPiece->HidePieces();
  puzzle->ScrollEnabled(true);

  // Slots and pieces share their ids, so equal numbers mean the right slot.
  if (lastPieceOver == id) {
    ManagerSound::PlayEffect(Main::Instance()->goodAnswer);
    puzzle->ShowPiece(id);
    return CheckEndGame();
  }
  // A piece dropped away from the slots goes back without the sound for a wrong answer.
  if (lastPieceOver != kNoPiece) {
    Log::Debug("Last piece: {}", lastPieceOver);
    ManagerSound::PlayEffect(Main::Instance()->wrongAnswer);
  }
  puzzle->MenuItemActive(id, true);
}

void Controller::CheckEndGame() {
  if (puzzle->remainingPieces == 0) StartSequence(FinishBoard());
}

Sequence Controller::FinishBoard() {
  starsPuzzle->Emit(starsEmission);
  // `currentLevel` still counts the boards before this one, so the first of 5 fills 1/5.
  progress->SetAmount(Fraction(currentLevel + 1, iterations), std::vector<Vec3>(difficulty + 1),
                      Camera::Main(), kStarSpan, kStarScatter, starsSize);
  boardCompleted();
  co_await Seconds(kPauseAfterBoard);
  Destroy(puzzle->node());
  Next();
}

}  // namespace Puzzle
