#pragma once

#include "games/paths/pipes/cell.h"
#include "kit/grid/pathfinding.h"

namespace Pipes {

/// The tiles of a board. The marked ones are closed to the search for a route.
class PipesGrid final : public Pathfinding::Grid<CellInfo> {
 public:
  explicit PipesGrid(int height = 0, int width = 0) : Grid(height, width), marked(width, height) {}

  bool Evaluate(GridCell from, GridCell to, const Pathfinding::Counts& visited) const override {
    return !marked[to] && Grid::Evaluate(from, to, visited);
  }

  Array2d<bool> marked;
};

struct RouteWish {
  Pathfinding::Steps steps;
  GridCell start, finish;
  int length;  ///< The least number of tiles, both ends included.
};

/// Closes one tile of the route after another, so that the search has to make ever longer detours.
/// Gives the first route that is long enough or, when the attempts run out, the longest it has met.
Pathfinding::Path FindRoute(PipesGrid& grid, const RouteWish& wish);

}  // namespace Pipes
