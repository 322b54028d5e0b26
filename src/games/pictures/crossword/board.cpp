/*
 * Builds the crossword's board: a panel with a masked grid of cells, and above it a panel with
 * slots for the word to find. The nodes are handed to the controller through gridParent and
 * solutionLayout, and it finds cells and slots by their order as children. Pointer events go from
 * the cells to Grid, and from the sheet to Background. When the controller raises `filled`, the
 * grid zooms to the square in play and the word pops in.
 */
#include "games/pictures/crossword/board.h"

#include "core/helpers/routines.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/widgets.h"
#include "platform/input/listeners.h"
#include "platform/render/canvas.h"
#include "platform/render/mask.h"

namespace Crosswords {
namespace {

// In design pixels. The word stays below the progress bar, which is in while it is read.
constexpr Vec2 kBoardCentre{150, -88}, kWordCentre{150, 238};
constexpr Vec2 kBoardSize{556, 562};
constexpr float kSquareSide = 524;
constexpr float kCell = 100;  ///< Before the zoom.
constexpr float kSlotPitch = 102;
constexpr float kZoomTime = 0.6f;

/// Keeps the square in play as large as the board, so that small squares have large cells.
class Zoom final : public Component {
 public:
  // Scales the square to 524 pixels and moves its middle to the middle of the sheet. A square of
  // side 3 at offset 1 gets a scale of 524 / 300 = 1.75, and its middle, cell 2, lies 349 pixels
  // along, so the grid moves to (-349, 349). The y is positive because rows run downwards.
  void Show(Controller::Square square) {
    const float scale = kSquareSide / (square.side * kCell);
    const float middle = (square.offset + (square.side - 1) / 2.f) * kCell * scale;
    const auto approach = [this, scale, middle](float t) {
      node().SetLocalScale(Lerp(node().LocalScale().x, scale, t));
      node().SetLocalPosition(Lerp(node().LocalPosition(), Vec3{-middle, middle}, t));
    };
    // The first square is shown at once, since there is no earlier one to zoom from.
    if (!std::exchange(shown_, true)) return approach(1);
    StartSequence(Routines::While(kZoomTime, approach));
  }

 private:
  bool shown_ = false;
};

void AddCell(Node& row, int column) {
  Node& node = row.AddChild("Cell", {.position = {column * kCell, 0}, .size = {kCell, kCell}});
  auto& cell = node.Add<Grid>();
  cell.normalBackground = Sprite::Load(kTiles + "plain");
  cell.markedBackground = Sprite::Load(kTiles + "marked");
  cell.background = node.Add<Image>(cell.normalBackground);
  cell.background->takesHits = true;
  cell.simbol = node.AddChild("Picture", {.position = {0, 3}, .size = {53, 53}}).Add<Image>();

  auto& pointer = node.Add<PointerEvents>();
  pointer.pressed.Add(&cell, &Grid::PointerDownCallback);
  pointer.entered.Add(&cell, &Grid::PointerEnterCallback);
  pointer.released.Add(&cell, &Grid::PointerUpCallback);
}

void AddGrid(Node& canvas, Controller& game, int side) {
  const Panel panel = AddPanel(canvas, {.position = kBoardCentre, .size = kBoardSize},
                               Palette::kGreen, 36, Palette::kGreen.Pale());
  panel.sheet->takesHits = true;
  Node& sheet = panel.sheet->node();
  // Cuts off the cells outside the square in play, which the zoom pushes past the edge of the
  // sheet.
  sheet.Add<Mask>();
  // A trace may be let go beside the cells, so the sheet listens for the release as well.
  sheet.Add<PointerEvents>().released.Add(&sheet.Add<Background>(), &Background::PointerUpCallback);

  game.gridParent = sheet.AddChild("Grid");
  // Has to be listening before the controller fills its first square, or the grid would stay
  // unscaled.
  game.filled.Add(&game.gridParent->Add<Zoom>(), &Zoom::Show);
  for (int i = 0; i < side; ++i) {
    // Controller::ReadGrid takes child i as row i and its child j as column j, so nothing else may
    // be added below the grid or a row.
    Node& row = game.gridParent->AddChild("Row", {.position = {0, -i * kCell}});
    for (int j = 0; j < side; ++j) AddCell(row, j);
  }
}

void AddWord(Node& canvas, Controller& game) {
  const Placement at{.position = kWordCentre, .size = {game.wordLength * kSlotPitch + 20, 96}};
  const Panel panel = AddPanel(canvas, at, Palette::kYellow, 24);
  game.solutionLayout = panel.sheet->node().AddChild("Word");
  for (int k = 0; k < game.wordLength; ++k) {
    // Centres the row of slots: three of them stand at -102, 0 and 102.
    const float x = (k - (game.wordLength - 1) / 2.f) * kSlotPitch;
    Node& slot = game.solutionLayout->AddChild("Slot", {.position = {x, 0}, .size = {68, 68}});
    slot.Add<Image>();
    if (k == 0) continue;
    // Halfway back to the slot before, which is why the first has no arrow. As a child of its
    // slot, the arrow is hidden along with it.
    const Placement between{.position = {-kSlotPitch / 2, 0}, .size = {30, 30}};
    AddPicture(slot, "kit/icons/right", between).color = Palette::kYellow.lip;
  }

  auto& animator = panel.node().Add<Animator>().AddState("New", PopIn(panel.node()));
  game.filled.Add(&animator, [&animator](Controller::Square) { animator.Play("New"); });
}

}  // namespace

void AddBoard(Controller& game, int side) {
  Node& canvas = AddCanvas(game.node(), "Board");
  AddGrid(canvas, game, side);
  AddWord(canvas, game);
}

}  // namespace Crosswords
