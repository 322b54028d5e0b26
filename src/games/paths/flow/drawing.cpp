/*
 * Turns the finger's press, moves and release into changes of a path, and redraws that path after
 * each change. CellPress() picks the path and stores it in clickedPath_, CellEnter() lengthens or
 * shortens it, and CellRelease() ends the drag and checks whether the board is solved. A drag also
 * ends by itself when the path is completed or goes through a portal. The cells are held by
 * routes_; the lines are rebuilt from them, with UnpaintPath() before a change and PaintPath()
 * after it.
 */
#include "games/paths/flow/controller.h"
#include "platform/input/input.h"
#include "platform/render/particles.h"

namespace Flow {
namespace {

/// A quick finger may skip one cell.
constexpr int kLongestJump = 2;

}  // namespace

void Controller::CellPress(GridCell cell) {
  if (blocked_ || routes_.PathAt(cell) == Routes::kFree) return;
  const int number = routes_.PathAt(cell);
  const Routes::Path& path = routes_.Paths()[number];
  lastCell_ = cell;
  for (const Ref<Point>& point : paths_[number].points) point->Grow();
  // This and the next step walk the path's cells, so they must come before the cut. A cell that
  // was cut off first would keep its colour, and a portal its paint.
  UnpaintPath(number);
  for (const GridCell drawn : path.cells) gridCells_[drawn]->Uncolor();

  // A press on either end starts the path afresh from that end.
  if (path.IsEnd(cell)) {
    routes_.Cut(number, 0);
    routes_.Append(number, cell);
  } else {
    const int index = path.IndexOf(cell);
    routes_.IsPortalEntrance(number, index) ? ManagerSound::PlayEffect(portalSound)
                                            : cutPathSound.Play();
    CutBackTo(number, index);
  }
  clickedPath_ = number;
  PaintPath(number);
  PaintCircle(line_colors[number].WithAlpha(alpha));
}

void Controller::CellEnter(GridCell cell) {
  // lastCell_ keeps a repeated event for the same cell, the pressed one included, from redrawing
  // the path and playing the sound again.
  if (blocked_ || !clickedPath_ || cell == lastCell_) return;
  const int number = *clickedPath_;
  const Routes::Path& path = routes_.Paths()[number];
  lastCell_ = cell;
  UnpaintPath(number);

  if (const int index = path.IndexOf(cell); index >= 0) {
    CutBackTo(number, index);
  } else if (!ExtendTo(number, cell)) {
    PaintPath(number);
    return CellRelease();
  }
  ManagerSound::PlayEffect(addPathSound);
  PaintPath(number);

  if (path.IsCompleted()) {
    ManagerSound::PlayEffect(finishPathSound);
    EventFinishPath();
    CellRelease();
  }
}

void Controller::CellRelease() {
  // When the last path is completed, CellEnter() has already called this and FinishGrid() has set
  // blocked_. The finger's own release then stops here and does not finish the board twice.
  if (blocked_) return;
  if (clickedPath_) FinishDrag(*clickedPath_);
  clickedPath_.reset();
  lastCell_.reset();
  if (routes_.AreAllCompleted()) FinishGrid();
}

bool Controller::ExtendTo(int path, GridCell cell) {
  // An empty way adds nothing and still returns true, so the drag goes on.
  for (const GridCell step : routes_.FindWay(path, cell, kLongestJump)) {
    routes_.Append(path, step);
    if (const std::optional<GridCell> twin = loadedLevel_->TwinOf(step)) {
      ManagerSound::PlayEffect(portalSound);
      routes_.Append(path, *twin);
      return false;
    }
  }
  return true;
}

// A path cannot end in the mouth of a portal, so there it ends one cell earlier.
void Controller::CutBackTo(int path, int index) {
  // For index 3 this keeps cells 0 to 3, or only 0 to 2 if cell 3 is a portal's entrance.
  routes_.Cut(path, routes_.IsPortalEntrance(path, index) ? index : index + 1);
}

void Controller::FinishDrag(int number) {
  const Routes::Path& path = routes_.Paths()[number];
  const Color color = line_colors[number];
  // A lone cell is a press that drew nothing. Once it is cut, the loop below has no cell to
  // colour.
  if (path.cells.size() == 1) routes_.Cut(number, 0);
  UnpaintCircle();

  for (const GridCell place : path.cells) {
    Cell& cell = *gridCells_[place];
    cell.Color(color.WithAlpha(alpha));
    if (!path.IsCompleted()) continue;
    cell.node().AddChild(particlePrefab()).Get<ParticleSystem>()->setup.colors = {color};
  }
}

void Controller::PaintPath(int number) {
  const std::vector<GridCell>& cells = routes_.Paths()[number].cells;
  Ref<LineRenderer> line = paths_[number].lineRenders.front();
  for (int i = 0; i < std::ssize(cells); ++i) {
    line->points.push_back(PlaceOf(cells[i]));
    if (const Ref<Portal> portal = gridCells_[cells[i]]->portal) portal->Paint(line->color);
    // The next cell is the portal's twin. With an entrance at index 2, the first line gets cells 0
    // to 2 and a new one begins at cell 3, so no line crosses the board between the two ends.
    if (routes_.IsPortalEntrance(number, i)) line = AddLine(number);
  }
}

void Controller::UnpaintPath(int number) {
  for (const GridCell cell : routes_.Paths()[number].cells) {
    if (const Ref<Portal> portal = gridCells_[cell]->portal) portal->Unpaint();
  }
  std::vector<Ref<LineRenderer>>& lines = paths_[number].lineRenders;
  for (const Ref<LineRenderer>& line : lines) line->points.clear();
  // The first line stays, because PaintPath() starts with it.
  for (; lines.size() > 1; lines.pop_back()) Destroy(lines.back()->node());
}

void Controller::PaintCircle(Color color) {
  const auto follow = [this] { circleImage->node().SetPosition(Input::PointerPosition()); };
  circleImage->node().SetActive(true);
  circleImage->color = color;
  follow();
  // Otherwise a second press without a release would leave two routines moving the circle.
  circleRoutine_.Stop();
  circleRoutine_ = StartSequence(Routines::True(follow));
}

void Controller::UnpaintCircle() {
  circleRoutine_.Stop();
  circleImage->node().SetActive(false);
}

}  // namespace Flow
