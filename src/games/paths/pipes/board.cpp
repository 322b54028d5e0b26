/*
 * Builds a board of pipe tiles with a route through it, either from single cells or from a level's
 * template. Both ways use BeginBoard for a fresh gridInfo_, SetUpTiles to tie its entries to the
 * cells, and CreatePipesMainPath to find a route of at least `length` tiles and lay the pieces. A
 * route that is too short leads to another attempt, and after kRetries failures the longest one
 * found is used. OpenBoard comes last and resets the state for play.
 */
#include "games/paths/pipes/controller.h"
#include "kit/ratios.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"

namespace Pipes {
namespace {

constexpr int kRetries = 10;
constexpr int kSpareColumns = 2;  // One on each side of the board.
constexpr Color kRouteColor{0, 0, 1};

/// How the corner picture is turned on a tile, if that is a corner.
std::optional<float> CornerAngle(GridCell cell, GridCell last) {
  const Pair<GridCell, float> corners[]{
      {{0, 0}, 90}, {{0, last.Second}, 0}, {{last.First, 0}, 180}, {last, -90}};
  for (const auto& [corner, angle] : corners) {
    if (cell == corner) return angle;
  }
  return std::nullopt;
}

}  // namespace

// Takes the smaller of the scales that the view's width and height allow, so that the board fits
// both ways. A board 6 wide and 4 high is placed at (-5, 3) times that scale.
Layout Controller::MeasureLayout() const {
  const float size = cam->orthographicSize;
  const float scale =
      std::min(size * Ratios::height_to_width / (margin_horizontal + width + kSpareColumns),
               size / (margin_vertical + height));
  return {Vec2(1 - width, height - 1) * scale, scale};
}

void Controller::CreatePipes() {
  NodePtr board = Node::Make("PipesLevel");
  board->Add<PipesLevelInfoHolder>();
  for (int i = 0; i < width * height; ++i) board->AddChild(cellPrefab());
  BeginBoard(std::move(board));
  SetUpTiles();
  PlaceDropsAndBucket();

  // Counts only failed attempts: success on the tenth leaves 9, while 10 means that none worked.
  int failures = 0;
  while (failures < kRetries && !CreatePipesMainPath()) ++failures;
  failures < kRetries ? Log::Debug("{}", failures) : FallBackOnLongestRoute();
  OpenBoard();
}

void Controller::LoadPipes() {
  finalWaterParticles->node().SetActive(false);
  for (int tries = 1;; ++tries) {
    BeginBoard(Random::Pick(levels)());
    PlaceDropsAndBucket();
    Log::Debug("pos: {}", cellParent_->Children().back()->LocalPosition().x);
    SetUpTiles();
    if (CreatePipesMainPath()) break;
    Log::Warning("FVCK");
    if (tries == kRetries) {
      FallBackOnLongestRoute();
      break;
    }
    // Clears the failed board away before the next one is spawned. After the last try the board
    // stays, because the fallback lays its pieces on it.
    Destroy(cellParent_->SetActive(false));
  }
  OpenBoard();
}

void Controller::BeginBoard(NodePtr board) {
  const Layout layout = MeasureLayout();
  cellParent_ = Spawn(std::move(board)).Place({.position = layout.position, .scale = layout.scale});
  gridInfo_ = PipesGrid(height, width);
  waterLines_.clear();
  debugGrid->CreateGrid(height, width);
}

void Controller::SetUpTiles() {
  // The children have to be in row order, since a tile's place follows from its index: at width 5,
  // child 7 is row 1, column 2.
  for (int i = 0; i < width * height; ++i) {
    const GridCell place{i / width, i % width};
    Cell& cell = *cellParent_->Child(i).SetLocalPosition(TilePosition(place)).Get<Cell>();
    cell.y = place.First;
    cell.x = place.Second;
    cell.ShowAnimation();
    gridInfo_[place].cell = cell;
    if (const auto angle = CornerAngle(place, Finish())) {
      cell.backRenderer->sprite = cornerBorder;
      cell.backRenderer->node().SetAngle(*angle);
    }
  }
}

// Goes by the first and the last child, so it has to run before CreatePipesStartAndEnd adds two
// more pieces to the same parent. Both nodes keep their own depth.
void Controller::PlaceDropsAndBucket() {
  const auto place = [](Node& node, const Node& tile, Vec2 offset) {
    node.SetPosition({tile.Position().xy() + offset, node.Position().z});
  };
  place(*gotasTransform, cellParent_->Child(0), kDropsOffset);
  place(*cuboTransform, *cellParent_->Children().back(), BucketOffset(loadLevel));
}

// Pieces are laid only for a route that is long enough. A shorter one is kept if it beats the
// longest so far, which FallBackOnLongestRoute may need later.
bool Controller::CreatePipesMainPath() {
  Log::Warning("CreatePipesMainPath");
  const Pathfinding::Path route = FindRoute(gridInfo_, {adyacencies, kStart, Finish(), length});
  ShowRoute(route);
  if (std::ssize(route) >= length) {
    PlacePieces(route);
    return true;
  }
  Log::Warning("Pathfinding attempt error.");
  if (route.size() > longestRoute_.size()) longestRoute_ = route;
  return false;
}

void Controller::ShowRoute(const Pathfinding::Path& route) {
  for (int i = 0; i < width * height; ++i) {
    debugGrid->SetColor(i / width, i % width, Grid().marked[i] ? kBlack : kWhite);
  }
  for (const auto [row, column] : route) debugGrid->SetColor(row, column, kRouteColor);
}

/// The level asks for more than its board can give. The child still gets a board to solve.
void Controller::FallBackOnLongestRoute() {
  Log::Error("Fatal error (Pipes)");
  PlacePieces(longestRoute_);
}

void Controller::PlacePieces(const Pathfinding::Path& route) {
  Log::Warning("Path count: {}", route.size());
  for (size_t i = 0; i < route.size(); ++i) {
    // The ends of the route have no neighbour on one side, so the first tile is entered from the
    // top and the last is left to the right. A route of a single tile thus gets a curved piece.
    const Direction in = i == 0 ? Direction::Top : GetDirection(route[i - 1], route[i], false);
    const Direction out =
        i + 1 == route.size() ? Direction::Right : GetDirection(route[i], route[i + 1], true);
    gridInfo_[route[i]].SetPipe(GetPipe(in, out), 0);
  }

  // Tiles of the route are no longer empty and are skipped. Elsewhere each piece raises the chance
  // of a gap, and a gap resets it: with emptyChance at 0.1 it goes 0.1, 0.2, 0.3 until a gap
  // falls, then 0.1 again.
  float gapChance = emptyChance;
  for (CellInfo& tile : gridInfo_.array2d) {
    if (!tile.empty) continue;
    const bool gap = Random::Float(0, 1) < gapChance;
    gap ? tile.SetEmpty() : tile.SetPipe(Random::Pick(pipes), 0);
    gapChance = gap ? emptyChance : gapChance + emptyChance;
  }
}

const Pipe& Controller::GetPipe(Direction fromDir, Direction toDir) const {
  return FindPipe(toDir == Opposite(fromDir) ? straightPipes_ : curvedPipes_);
}

void Controller::CreatePipesStartAndEnd() {
  const auto addEnd = [this](GridCell place, bool mirrored) {
    Cell& cell =
        *cellParent_->AddChild(cellPrefab()).SetLocalPosition(TilePosition(place)).Get<Cell>();
    cell.pipeRenderer->sprite = end_pipe;
    cell.pipeRenderer->flipX = mirrored;
    cell.Hide();
  };
  addEnd(kStart + StepTowards(Direction::Top), true);
  addEnd(Finish() + StepTowards(Direction::Right), false);
}

// The longest route is cleared only now, after the fallback has had its use of it. Left in place,
// it could outdo the shorter routes of the next board.
void Controller::OpenBoard() {
  CreatePipesStartAndEnd();
  longestRoute_.clear();
  ignoredCell_.reset();
  rotationBlocked_ = false;
  Evaluate();
}

}  // namespace Pipes
