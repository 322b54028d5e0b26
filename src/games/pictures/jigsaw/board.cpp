/*
 * Runs the board, its tray and the drag copy, and reports what the pointer does to
 * Controller::instance. A tray item asks the controller to take its piece, a slot tells it what
 * lies under the pointer, and the controller calls ShowPiece when the two match. `remainingPieces`
 * starts as the number of tray items, and at 0 the controller ends the board. The controller must
 * hold `puzzleImage` before a board is created.
 */
#include "games/pictures/jigsaw/board.h"

#include "games/pictures/jigsaw/controller.h"
#include "platform/base/random.h"
#include "platform/input/input.h"

namespace Puzzle {
namespace {

constexpr float kHintAlpha = 0.25f;
constexpr int kPlacementParticles = 42;
constexpr int kFramesToJudgePress = 4;

}  // namespace

void Puzzle::OnCreate() {
  hintImage->sprite = Controller::instance->puzzleImage;
  for (const Ref<Image>& holder : imageHolders) holder->sprite = hintImage->sprite;
  HidePieces();
  remainingPieces = std::ssize(menuItems);
}

void Puzzle::ToggleHint() {
  // The first call replaces the board's resting alpha with 0.25; later calls switch between 0 and
  // 0.25.
  hintEnabled = !hintEnabled;
  hintImage->color.a = hintEnabled ? kHintAlpha : 0;
}

void Puzzle::ScrollEnabled(bool enabled) {
  scroll->vertical = enabled;
  scroll->StopMoving();  // Or the swing of the drag would fling the tray.
}

void Puzzle::ShowPiece(int id) {
  pieces[id]->SetActive(true);
  if (id < std::ssize(menuItems)) {
    Destroy(menuItems[id]);
    --remainingPieces;
    Log::Debug("{}", remainingPieces);
    menuItems[id]->SetParent(nullptr);  // The grid must not count it any more.
    menuItems[id]->SetActive(false);
    grid->UpdateSize();
  }
  ps->node().SetPosition(pieces[id]->Position());
  ps->Emit(kPlacementParticles);
}

void Puzzle::HidePieces() {
  for (const Ref<Node>& piece : pieces) piece->SetActive(false);
}

void Puzzle::Exit() { Controller::instance->Exit(); }

void DraggingPiece::ActivatePiece(int id) {
  HidePieces();
  pieces[id]->SetActive(true);
}

void DraggingPiece::HidePieces() {
  for (const Ref<Node>& piece : pieces) piece->SetActive(false);
}

void PieceDetection::OnPointerEnter() { Controller::instance->MouseOverPlace(id); }

void PieceDetection::OnPointerExit() { Controller::instance->MouseOverPlace(kNoPiece); }

void PiecesMenuItem::OnFirstFrame() {
  const Sprite& picture = Controller::instance->puzzleImage;
  // The corner can be negative for a piece at the picture's edge, where the room for tabs reaches
  // past the picture.
  const Vec2 corner(left, bottom), size = node().Get<Image>()->sprite.size;
  node().Child(0).Get<Image>()->sprite =
      picture.Cropped({corner / picture.size, (corner + size) / picture.size});
  // Moving each item to a random place shuffles the tray; `id` still finds it in the lists.
  node().SetSiblingIndex(Random::Int(0, node().Parent()->ChildCount()));
}

void PiecesMenuItem::OnPress() {
  dragStep_ = 0;
  pointerDownPos_ = Input::PointerPosition();
  draging_ = true;
}

void PiecesMenuItem::OnUpdate() {
  // The press is judged once, on the fourth update, even if it has ended by then. A move of (40,
  // 10) takes the piece and (10, 40) leaves it to the scrolling; no move at all gives 0 >= 0 and
  // takes it too.
  if (!draging_ || ++dragStep_ < kFramesToJudgePress) return;
  draging_ = false;

  const Vec2 moved = Input::PointerPosition() - pointerDownPos_;
  const float dx = std::abs(moved.x), dy = std::abs(moved.y);
  Log::Debug("X: {}, Y: {}", dx, dy);
  if (dx >= dy) {
    Controller::instance->StartDraggingPiece(id);
  } else {
    Log::Debug("up");
  }
}

}  // namespace Puzzle
