#include "core/manager_scenes.h"
#include "games/paths/flow/border.h"
#include "games/paths/flow/controller.h"

namespace Flow {
namespace {

/// The very first board is a single row, which would look huge if it filled the room. No board
/// beside the character grows larger: on a wide screen a board of two rows would otherwise show
/// cells broader than a child's hand.
constexpr float kFirstBoardScale = 1.4f;

/// Alone, a board grows up to cells of 232 design pixels, or stays as it was beside him.
constexpr float kLargestScaleAlone = 1.55f;

/// How far the hedge reaches beyond the outer cells, in the board's own units.
constexpr float kHedgeReach = 0.5f;

// The entrance.
constexpr float kPauseBeforeThrows = 0.5f;
constexpr float kAllThrowsTime = 2;
constexpr float kFlightTime = 0.5f;
constexpr float kPauseBeforePortals = 1;
constexpr float kPauseBeforeTutorial = 0.7f;

// The take-down.
constexpr float kLineShrinkTime = 0.2f;
constexpr float kPauseBeforeFade = 1;
constexpr float kPauseAfterFade = 2.2f;

}  // namespace

void Controller::LoadGrid(Board level) {
  loadedLevel_ = std::move(level);
  const Int2dArray& grid = loadedLevel_->grid;
  routes_ = Routes(*loadedLevel_);
  gridCells_ = Array2d<Ref<Cell>>(grid.Width(), grid.Height());
  paths_.assign(loadedLevel_->total_paths, {});
  points_.clear();
  gridPortals_.clear();

  MeasureLayouts();
  withCharacter_ = true;  // Even if the last board was solved while it was being enlarged.
  gridParent_ = Spawn(Node::Make(
      "Board", {.position = besideCharacter_.position, .scale = besideCharacter_.scale}));
  for (int row = 0; row < grid.Height(); ++row) {
    for (int col = 0; col < grid.Width(); ++col) AddCell({row, col});
  }
  for (const auto& [first, second] : loadedLevel_->portals) {
    AddPortal(first);
    AddPortal(second);
  }
  StartSequence(DotsRoutine());
}

void Controller::MeasureLayouts() {
  const Vec2 cells(loadedLevel_->grid.Width(), loadedLevel_->grid.Height());
  const Vec2 half = viewSize_ / 2;
  const Rect corner{half - Vec2{button_corner, button_corner}, half};
  const auto centeredIn = [cells](const Rect& room, float largestScale, float rim) {
    const Vec2 fit = room.Size() / (cells * 2 + Vec2{2 * rim, 2 * rim});
    const float scale = std::min({fit.x, fit.y, largestScale});
    return Layout{room.Center() + Vec2{1 - cells.x, cells.y - 1} * scale, scale};
  };

  // A fruit under the back button could not be touched. Such a board takes the room below the
  // button, still about the middle line, or the room beside it, whichever shows it larger.
  const auto fittedIn = [&](const Rect& room, float largestScale, float rim) {
    const Layout layout = centeredIn(room, largestScale, rim);
    const Vec2 upperLeft = layout.position + Vec2{-1, 1} * layout.scale;
    const Rect board{upperLeft - Vec2{0, 2 * cells.y} * layout.scale,
                     upperLeft + Vec2{2 * cells.x, 0} * layout.scale};
    if (!board.Overlaps(corner)) return layout;
    Rect below = room, beside = room;
    const float overlap = std::max(room.max.y - corner.min.y, 0.f);
    below.max.y -= overlap;
    below.min.y += overlap;
    beside.max.x = std::min(room.max.x, corner.min.x);
    const Layout lower = centeredIn(below, largestScale, rim);
    const Layout narrower = centeredIn(beside, largestScale, rim);
    return lower.scale > narrower.scale ? lower : narrower;
  };

  besideCharacter_ =
      fittedIn({Vec2{char_width, margin_size} - half, half - Vec2{margin_size, margin_size}},
               kFirstBoardScale, 0);
  // Alone, the board fills the height of the screen, so the hedge round it needs its own room.
  alone_ = fittedIn(Rect::Around({}, viewSize_ - Vec2{2 * wo_margin_size, 0}),
                    std::max(besideCharacter_.scale, kLargestScaleAlone), kHedgeReach);
}

void Controller::AddCell(GridCell place) {
  if (loadedLevel_->IsHole(place)) return Log::Debug("i: {}, j: {}", place.First, place.Second);
  Node& node = gridParent_->AddChild(cellPrefab()).SetLocalPosition(PlaceOf(place));
  node.name = fmt::format("Cell {}, {}", place.First, place.Second);
  Cell& cell = *(gridCells_[place] = node.Get<Cell>());
  cell.controller = this;
  cell.place = place;

  for (const BorderPiece& piece : BorderOf(*loadedLevel_, place)) {
    using enum BorderPiece::Shape;
    const Template& prefab = piece.shape == Straight ? wallPrefab
                             : piece.shape == Corner ? esqPrefab
                                                     : puntaPrefab;
    Node& wall = node.AddChild(prefab()).SetLocalPosition(piece.position);
    wall.SetLocalRotation(piece.rotation).Child(0).SetLocalPosition({piece.nudge, 0});
    cell.walls.emplace_back(wall.Get<Wall>());
  }
  cell.Init();
  cell.Hide();
  cell.FadeIn();

  if (const int path = loadedLevel_->grid[place]; path >= 0) AddPoint(place, path);
  const bool walled = loadedLevel_->has_walls && loadedLevel_->WallBelow(place);
  Log::Debug("cell has bottom wall {}", walled ? "True" : "False");
}

void Controller::AddPoint(GridCell place, int path) {
  const Ref point = hideTransform->AddChild(pointPrefab()).Get<Point>();
  point->spriteRenderer->sprite = sprite_points.at(path);
  point->position = PlaceOf(place);
  points_.push_back(point);
  if (paths_[path].points.empty()) AddLine(path);
  paths_[path].points.push_back(point);
}

void Controller::AddPortal(GridCell place) {
  const Ref portal =
      gridParent_->AddChild(portalPrefab()).SetLocalPosition(PlaceOf(place)).Get<Portal>();
  portal->Init();
  gridPortals_.push_back(gridCells_[place]->portal = portal);
}

LineRenderer& Controller::AddLine(int path) {
  const Ref line = gridParent_->AddChild(linePrefab()).Get<LineRenderer>();
  line->color = line_colors[path];
  return *paths_[path].lineRenders.emplace_back(line);
}

/// Throws the fruit onto the board, one after the other, and then lets the child play.
Sequence Controller::DotsRoutine() {
  co_await Seconds(kPauseBeforeThrows);
  entranceRoutine_ = StartSequence(SpineRoutine());
  for (const Ref<Point>& point : points_) {
    StartSequence(Throw(point));
    co_await Seconds(kAllThrowsTime / points_.size());
  }
  blocked_ = false;
}

Sequence Controller::Throw(Ref<Point> point) {
  point->node().SetParent(gridParent_.Get());
  const Vec2 start = point->node().SetLocalScale(1).LocalPosition().xy(), end = point->position;
  const float direction = start.x < end.x ? 1 : -1;
  point->Show();
  ballThrowSound.Play();
  co_await Routines::While(kFlightTime, [=, this](float t) {
    const Vec2 arc{horizontalCurve(t) * direction, verticalCurve(t)};
    point->node().SetLocalPosition(Lerp(start, end, t) + arc);
  });
}

Sequence Controller::SpineRoutine() {
  co_await Seconds(kAllThrowsTime + kPauseBeforePortals);
  for (const Ref<Portal>& portal : gridPortals_) portal->Show();
  co_await Seconds(kPauseBeforeTutorial);
  if (blocked_) co_return;  // A quick child is done before the tutorial has begun.
  spineBlocked_ = false;
  LoadTutorial();
}

/// Takes the solved board down: fruit and lines first, then the cells, then the board itself.
Sequence Controller::UnloadGrid(float wait) {
  if (wait > 0) co_await RealSeconds(wait);
  // A quick child still sees the burrows come out before they go; nothing else is waited for.
  if (!gridPortals_.empty() && entranceRoutine_.IsRunning())
    co_await Until([this] { return !entranceRoutine_.IsRunning(); });
  for (const Ref<Point>& point : points_) point->Hide();
  for (const Ref<Portal>& portal : gridPortals_) portal->Hide();

  const auto lines = [this] { return gridParent_->GetAllInChildren<LineRenderer>(); };
  co_await Routines::While(kLineShrinkTime, [lines](float t) {
    for (LineRenderer* line : lines()) line->widthMultiplier = Clamp01(1 - t);
  });
  for (LineRenderer* line : lines()) Destroy(line->node());

  co_await RealSeconds(kPauseBeforeFade);
  for (Cell* cell : gridParent_->GetAllInChildren<Cell>()) cell->FadeOut();
  co_await RealSeconds(kPauseAfterFade);
  Destroy(gridParent_);
  Next();
}

}  // namespace Flow
