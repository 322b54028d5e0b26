/*
 * Builds a board in three layers: the picture with its slots, the tray on a canvas, and the copy
 * that is dragged. MakeBoard goes through the ids; CutOf turns each into sprites and a cell, and
 * from that one Cut come the slot, both pieces and the tray item. Adding them in the same pass
 * keeps an id equal to its index in the lists. The picture is not known here: Puzzle::OnCreate
 * gives it to the board and the pieces, and each tray item crops its own part on its first frame.
 */
#include "games/pictures/jigsaw/templates.h"

#include "games/pictures/gallery.h"
#include "games/pictures/jigsaw/board.h"
#include "kit/widgets/widgets.h"
#include "platform/physics/collider.h"
#include "platform/render/canvas.h"
#include "platform/render/mask.h"

namespace Puzzle {
namespace {

// Used as sorting orders, so a dragged piece ranks above the tray it comes from.
enum Order { kBoardOrder, kTrayOrder, kDragOrder, kStarsOrder };

// Taken from the widths alone, so it fits the heights only while the board has the picture's
// proportions.
constexpr float kUnitsPerPixel = kBoardSize.x / Gallery::kPictureSize.x;
constexpr Color kSlotSeam = Color::Hex(0xC9B79A);
constexpr Color kPieceSeam = Palette::kPaper;

// The tray, in design pixels. It stays below the back button.
constexpr Placement kTray{.position = {0, -62}, .size = {200, 590}};
constexpr float kTrayCorner = 30;
constexpr float kItemGap = 4;
constexpr Color kFelt = Color::Hex(0xDDBB8C);

/// One piece of a picture. Both sprites are its cell with room for the tabs all round.
struct Cut {
  int id;
  Sprite shape, seam;
  Rect cell;  ///< As a share of the picture.

  // Turns the cell's centre into a place relative to the board's middle: a centre of (0.25, 0.75)
  // lies a quarter of the board to the left and a quarter up.
  Vec2 Middle() const { return Rect::Around({}, kBoardSize).At(cell.Center()); }
  Placement OnBoard() const { return {.position = Middle(), .size = shape.size * kUnitsPerPixel}; }
};

std::string SheetOf(int cols, int rows) {
  return fmt::format("games/pictures/jigsaw/cut{}x{}/", cols, rows);
}

Cut CutOf(const BoardSetup& setup, int id) {
  const Vec2 grid(setup.cols, setup.rows);
  const int column = id % setup.cols, row = id / setup.cols;  // Row 0 is the top one.
  // Ids count from the top but shares from the bottom, so the row is turned over. On a board of 3
  // by 2, id 4 is column 1 of row 1; its lower left is (1, 0), and its cell runs from (1/3, 0) to
  // (2/3, 1/2).
  const Vec2 lowerLeft(column, setup.rows - 1 - row);
  return {id,
          Sprite::Load(ShapeOf(setup.cols, setup.rows, id)),
          Sprite::Load(SheetOf(setup.cols, setup.rows) + "seam" + std::to_string(id)),
          {lowerLeft / grid, (lowerLeft + Vec2{1, 1}) / grid}};
}

void AddSlot(Node& parent, const Cut& cut) {
  Node& slot = parent.AddChild("Slot", cut.OnBoard());
  slot.Add<Image>(cut.seam, kSlotSeam);
  // The collider covers the bare cell without the room for tabs, so neighbouring slots do not
  // overlap.
  slot.Add<BoxCollider>(cut.cell.Size() * kBoardSize);
  slot.Add<PieceDetection>().id = cut.id;
}

/// The seam also hides the steps along the mask's edge.
void AddSeam(Node& piece, const Cut& cut) {
  piece.AddChild("Seam", {.anchors = Anchor::kFill}).Add<Image>(cut.seam, kPieceSeam);
}

// Called twice for each cut, for the board and for the drag copy, and both pictures go into
// `imageHolders`.
Node& AddPiece(Node& parent, Puzzle& puzzle, const Cut& cut) {
  Node& piece = parent.AddChild("Piece", cut.OnBoard());
  Node& mask = piece.AddChild("Mask", {.anchors = Anchor::kFill});
  mask.Add<Mask>(cut.shape);
  // The whole picture is moved back by the piece's own position, so that it lines up with the
  // board and the mask shows just this cell's part. A piece at (-2, 1) holds its picture at (2,
  // -1).
  puzzle.imageHolders.emplace_back(
      mask.AddChild("Picture", {.position = -cut.Middle(), .size = kBoardSize}).Add<Image>());
  AddSeam(piece, cut);
  return piece.SetActive(false);
}

Node& AddMenuItem(Node& list, const Cut& cut) {
  constexpr Vec2 kAboveItsShadow{0, 5};
  Node& node = list.AddChild("Item");
  // PiecesMenuItem reads the size of its crop from this image, so it must carry the piece's shape.
  node.Add<Image>(cut.shape, Palette::kShadow).takesHits = true;
  auto& item = node.Add<PiecesMenuItem>();
  // The lower left corner of the shape within the picture. A cell centre of (0.25, 0.75) is pixel
  // (200, 450), and a shape of 500 by 400 then starts at (-50, 250).
  const Vec2 corner = cut.cell.Center() * Gallery::kPictureSize - cut.shape.size / 2;
  item.id = cut.id;
  item.left = std::lround(corner.x);
  item.bottom = std::lround(corner.y);

  const Placement raised{.position = kAboveItsShadow, .anchors = Anchor::kFill};
  // Must stay the item's first child, because PiecesMenuItem puts the cropped picture into child
  // 0.
  Node& face = node.AddChild("Face", raised);
  face.Add<Mask>(cut.shape);
  face.Add<Image>();
  AddSeam(node.AddChild("Rim", raised), cut);
  return node;
}

/// A light seam sewn round the felt, and a sprinkle of dots, so that an emptying tray is not bare.
void AddFeltStitches(const Panel& panel) {
  constexpr float kInset = 14, kThread = 3, kDot = 7, kDotPitch = 46;
  Node& sheet = panel.sheet->node();
  const Placement seam{.size = {-2 * kInset, -2 * kInset}, .anchors = Anchor::kFill};
  // The radius shrinks with the inset to keep the seam parallel to the felt's corners.
  AddBox(sheet, seam, kWhite.WithAlpha(0.45f), panel.sheet->radius - kInset).border = kThread;
  const Vec2 room = sheet.Size() - Vec2{4 * kInset, 4 * kInset};
  // Room of 144 by 534 gives 3 columns and 11 rows. Both loops include their upper end, so even
  // rows have dots in columns 0 and 2 and odd rows in 1 and 3, centred on 1.5.
  const int columns = static_cast<int>(room.x / kDotPitch),
            rows = static_cast<int>(room.y / kDotPitch);
  for (int row = 0; row <= rows; ++row) {
    for (int column = row % 2; column <= columns; column += 2) {
      const Vec2 at = Vec2{column - columns / 2.f, row - rows / 2.f} * kDotPitch;
      AddBox(sheet, {.position = at, .size = {kDot, kDot}}, kWhite.WithAlpha(0.3f), kDot / 2);
    }
  }
}

/// Returns the list that takes the items.
Node& AddTray(Node& canvas, Puzzle& puzzle, const BoardSetup& setup) {
  const Panel panel = AddPanel(canvas, kTray, setup.swatch, kTrayCorner, kFelt);
  panel.node().Add<PuzzleHotFixScroll>().puzzleFixValues = setup.trayPlaces;
  AddFeltStitches(panel);

  Node& view = panel.sheet->node().AddChild("View", {.anchors = Anchor::kFill});
  view.Add<HitArea>();
  view.Add<Mask>().radius = panel.sheet->radius;
  // With its pivot on the top edge, the list keeps its top in place when its height changes.
  Node& list = view.AddChild(
      "List", {.size = {view.Size().x, 0}, .anchors = Anchor::kTop, .pivot = {0.5f, 1}});
  auto& layout = list.Add<GridLayout>();
  layout.columns = 1;
  layout.align = {0.5f, 1};
  layout.spacing = {0, kItemGap};

  puzzle.scroll = view.Add<ScrollView>();
  puzzle.scroll->content = list;
  puzzle.grid = list.Add<GridLayoutResize>();
  puzzle.grid->resizeWidthChildren = puzzle.grid->vertical = true;
  // Piece 0 stands for the rest, so the shapes of one cut must share a size.
  puzzle.grid->cellSize = CutOf(setup, 0).shape.size;
  return list;
}

void AddHintButton(Node& canvas, Puzzle& puzzle) {
  constexpr Placement kCorner{.position = {72, -68}, .size = {96, 96}, .anchors = Anchor::kTopLeft};
  AddRoundButton(canvas, "Hint", kCorner, Palette::kTeal, "emoji/light-bulb")
      .button->clicked.Add(&puzzle, &Puzzle::ToggleHint);
}

}  // namespace

std::string ShapeOf(int cols, int rows, int id) {
  return fmt::format("{}shape{}", SheetOf(cols, rows), id);
}

NodePtr MakeBoard(const BoardSetup& setup) {
  constexpr Vec2 kFrame{0.5f, 0.58f};
  constexpr float kFrameCorner = 0.4f;

  NodePtr root = Node::Make("Board");
  auto& puzzle = root->Add<Puzzle>();
  Node& board = root->AddChild("Picture");
  board.Add<SortingGroup>(kBoardOrder);
  // The frame is higher than it is wide by 0.08. Moving it down by half of that leaves 0.25 above
  // and at the sides, and 0.33 below.
  const Vec2 aboveLip{0, (kFrame.x - kFrame.y) / 2};
  AddPanel(board, {.position = aboveLip, .size = kBoardSize + kFrame}, setup.swatch, kFrameCorner);
  puzzle.hintImage = board.AddChild("Ghost", {.size = kBoardSize}).Add<Image>();
  puzzle.hintImage->color.a = setup.restingHint;
  Node& slots = board.AddChild("Slots");

  Node& canvas = AddCanvas(*root, "Tray", kTrayOrder, Camera::Main());
  Node& list = AddTray(canvas, puzzle, setup);
  AddHintButton(canvas, puzzle);

  Node& dragCopy = root->AddChild("Dragged");
  dragCopy.Add<SortingGroup>(kDragOrder);
  auto& dragging = dragCopy.Add<DraggingPiece>();
  // The controller finds the DraggingPiece by way of this node.
  puzzle.draggingImageHolder = dragCopy;
  // No area is given, as ShowPiece moves these stars to the piece just placed.
  puzzle.ps = AddStars(*root, {});

  for (int id = 0; id < setup.cols * setup.rows; ++id) {
    const Cut cut = CutOf(setup, id);
    AddSlot(slots, cut);
    puzzle.pieces.emplace_back(AddPiece(board, puzzle, cut));
    dragging.pieces.emplace_back(AddPiece(dragCopy, puzzle, cut));
    puzzle.menuItems.emplace_back(AddMenuItem(list, cut));
  }
  return root;
}

ParticleSystem& AddStars(Node& parent, Vec2 area) {
  auto& stars = parent.AddChild("Stars").Add<ParticleSystem>(
      ParticleSetup{.sprites = {Sprite::Load("kit/fx/star"), Sprite::Load("kit/fx/sparkle")},
                    .colors = {Palette::kYellow.face, kWhite},
                    .area = area,
                    .size = {0.25f, 0.6f},
                    .speed = {2, 6},
                    .spin = {-180, 180},
                    .drag = 2,
                    .leavesTrail = true,
                    .playsAtOnce = false});
  stars.order = kStarsOrder;
  return stars;
}

}  // namespace Puzzle
