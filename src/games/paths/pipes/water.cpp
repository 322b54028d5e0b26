/*
 * Finds where the water runs and draws it. Evaluate spreads breadth-first from the entry tile and
 * collects the joints it passes; WaterLinesUpdate compares these with waterLines_, shrinks the
 * lines no longer wanted and grows the missing ones. Joints are stored in the direction in which
 * the search met them, but compared without regard to it.
 */
#include <deque>

#include "core/helpers/routines.h"
#include "games/paths/pipes/controller.h"

namespace Pipes {
namespace {

using Connection = Controller::Connection;

bool IsSame(const Connection& a, const Connection& b) {
  return a == b || a.Compare(b.Second, b.First);
}

bool AlreadyInList(const Connection& pair, const std::vector<Connection>& list) {
  return std::ranges::any_of(list, [&](const Connection& other) { return IsSame(pair, other); });
}

/// A line may be gone before it has finished growing.
void SetWidths(const std::vector<Ref<LineRenderer>>& lines, float width) {
  for (const Ref<LineRenderer>& line : lines) {
    if (line) line->widthMultiplier = width;
  }
}

}  // namespace

void Controller::Evaluate() {
  Log::Debug("GridInfoDirecitons");
  Log::Debug("{}", Grid()[kStart].empty ? "False" : "True");
  if (!Grid()[kStart].Opens(Direction::Top)) return WaterLinesUpdate({});

  std::vector<Connection> connections{{kStart + StepTowards(Direction::Top), kStart}};
  Array2d<bool> visited(width, height);
  visited[kStart] = true;
  for (std::deque queue{kStart}; !queue.empty(); queue.pop_front()) {
    const GridCell cell = queue.front();
    if (cell == ignoredCell_) continue;
    if (cell == Finish() && Grid()[cell].Opens(Direction::Right)) {
      connections.push_back({cell, cell + StepTowards(Direction::Right)});
      StartSequence(FinishIteration());
    }
    for (const GridCell next : GetConnectedCells(cell)) {
      if (next == ignoredCell_) continue;
      // A joint is met from both of its tiles: once (0,0) to (0,1) is listed, (0,1) to (0,0)
      // counts as the same one.
      if (!AlreadyInList({cell, next}, connections)) connections.push_back({cell, next});
      if (!visited[next]) queue.push_back(next);
      visited[next] = true;
    }
  }
  WaterLinesUpdate(std::move(connections));
}

std::vector<GridCell> Controller::GetConnectedCells(GridCell pos) const {
  std::vector<GridCell> joined;
  for (const Direction side : Grid()[pos].GetCellDirections()) {
    const GridCell next = pos + StepTowards(side);
    // Contains comes first because an opening may face off the board, where there is no tile to
    // read.
    if (Grid().array2d.Contains(next) && Grid()[next].Opens(Opposite(side))) joined.push_back(next);
  }
  return joined;
}

void Controller::WaterLinesUpdate(std::vector<Connection> newConnections) {
  std::vector<Ref<LineRenderer>> dry;
  // Matched connections are erased from the new list, so what remains there still has to be drawn.
  // With lines A-B and B-C and new joints B-A and B-D, the first line stays, B-C dries up and B-D
  // is created.
  for (const WaterLine& water : std::exchange(waterLines_, {})) {
    const bool stays = std::erase_if(
        newConnections, [&](const Connection& other) { return IsSame(water.connection, other); });
    stays ? waterLines_.push_back(water) : dry.push_back(water.line);
  }
  StartSequence(WaterLinesDestroy(std::move(dry)));
  StartSequence(WaterLinesCreate(std::move(newConnections)));
}

// Takes its list by value, since the coroutine outlives the call and its lambda reads the list at
// each step.
Sequence Controller::WaterLinesDestroy(std::vector<Ref<LineRenderer>> lines) {
  co_await Routines::While(waterAnimationDuration,
                           [&](float t) { SetWidths(lines, Lerp(waterWidth, 0, t)); });
  for (const Ref<LineRenderer>& line : lines) {
    if (line) Destroy(line->node());
  }
}

Sequence Controller::WaterLinesCreate(std::vector<Connection> connections) {
  std::vector<Ref<LineRenderer>> lines;
  for (const Connection& connection : connections) {
    LineRenderer& line = *cellParent_->AddChild(linePrefab()).Get<LineRenderer>();
    line.points = {TilePosition(connection.First), TilePosition(connection.Second)};
    line.widthMultiplier = 0;
    lines.push_back(line);
    // Recorded before the first wait, so that an update during the growth finds the line and does
    // not draw it twice.
    waterLines_.push_back({line, connection});
  }
  co_await Routines::While(waterAnimationDuration,
                           [&](float t) { SetWidths(lines, Lerp(0, waterWidth, t)); });
}

}  // namespace Pipes
