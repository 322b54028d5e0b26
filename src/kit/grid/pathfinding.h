#pragma once

#include <span>
#include <vector>

#include "core/helpers/array_2d.h"
#include "kit/grid/grid_cell.h"

/// Searches for a way across a grid. On success `path` runs from `start` to `finish`, both
/// included; no way leads from a cell to itself. All but DFS try only the first four steps.
namespace Pathfinding {

/// For every cell, what the way to it has cost: 1 at the start, 0 where the search has not been.
using Counts = Array2d<int>;
using Steps = std::span<const GridCell>;
using Path = std::vector<GridCell>;

/// All that a search knows of a grid: its size, and which steps are allowed at what cost.
class Terrain {
 public:
  Terrain(int height, int width) : height(height), width(width) {}
  virtual ~Terrain() = default;

  /// Allows a step to a cell that is new, or now reached more cheaply. Override it to add walls.
  virtual bool Evaluate(GridCell from, GridCell to, const Counts& visited) const {
    return visited[to] < 1 || visited[from] + Cost(to) < visited[to];
  }

  virtual int Cost(GridCell /*to*/) const { return 1; }

  int height;
  int width;
};

template <class T>
class Grid : public Terrain {
 public:
  Grid() : Grid(0, 0) {}
  Grid(int height, int width) : Grid(Array2d<T>(width, height)) {}
  explicit Grid(Array2d<T> cells)
      : Terrain(cells.Height(), cells.Width()), array2d(std::move(cells)) {}

  decltype(auto) operator()(int row, int col) { return array2d(row, col); }
  decltype(auto) operator()(int row, int col) const { return array2d(row, col); }
  decltype(auto) operator[](GridCell cell) { return array2d[cell]; }
  decltype(auto) operator[](GridCell cell) const { return array2d[cell]; }

  Array2d<T> array2d;
};

template <class T>
class GridWeights : public Grid<T> {
 public:
  using Grid<T>::Grid;

  int Cost(GridCell to) const override { return weights[to]; }

  Array2d<int> weights{this->width, this->height, 1};  ///< The cost of entering each cell.
};

/// Breadth first: a way of the fewest steps.
bool BFS(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path);

/// Depth first, going on through the earliest step that is open.
bool DFS(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path);

/// Breadth first by the grid's costs. It stops on first reaching the finish, which need not be by
/// the cheapest way.
bool Dijkstra(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path);

/// Greedy: always goes on from the cell nearest the finish.
bool GBFS(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path);

/// Counted along rows and columns.
int Distance(int y1, int x1, int y2, int x2);

}  // namespace Pathfinding
