/*
 * Runs four searches through one loop, which a Strategy adjusts: the steps to try, where a reached
 * cell enters the work list, and whether the grid's costs count. Search always takes the front
 * cell, so the place of insertion alone sets the order: the back for breadth first, the front for
 * depth first, sorted by distance for greedy. `counts` records the cost so far, and `predecessors`
 * the way back from which Backtrack builds the path.
 */
#include "kit/grid/pathfinding.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>

#include "kit/grid/search_limit.h"

namespace Pathfinding {
namespace {

// Rows and columns start at 0, so this can't be a real cell and marks one without a predecessor.
constexpr GridCell kNowhere{-1, -1};
constexpr size_t kPlainSteps = 4;
constexpr int kLongestBacktrack = 1000;

using WorkList = std::deque<GridCell>;

/// What tells one search from another.
struct Strategy {
  // A span owns nothing, so the steps behind it must live until Search returns, as `lastFirst` in
  // DFS does.
  Steps steps;
  std::function<void(WorkList&, GridCell)> enqueue = [](WorkList& work, GridCell cell) {
    work.push_back(cell);
  };
  bool weighted = false;
};

Path Backtrack(const Array2d<GridCell>& predecessors, GridCell finish) {
  Path path{finish};
  SearchLimit limit(kLongestBacktrack);
  while (predecessors[path.back()] != kNowhere && limit.TakeTurn()) {
    path.push_back(predecessors[path.back()]);
  }
  std::ranges::reverse(path);
  return path;
}

bool Search(const Terrain& grid, const Strategy& strategy, GridCell start, GridCell finish,
            Path& path) {
  path.clear();
  Counts counts(grid.width, grid.height);
  Array2d<GridCell> predecessors(grid.width, grid.height, kNowhere);
  // The start counts 1 because 0 means not reached; the default Evaluate would otherwise take it
  // for a new cell.
  counts[start] = 1;
  SearchLimit limit;
  for (WorkList work{start}; !work.empty() && limit.TakeTurn();) {
    const GridCell cell = work.front();
    // The cell is copied and popped before its steps are tried, since `enqueue` may put new cells
    // at the front and a later pop would remove one of those.
    work.pop_front();
    for (GridCell step : strategy.steps) {
      const GridCell next = cell + step;
      // The bounds come first because Evaluate reads `counts` at `next`. A cell reached again more
      // cheaply may pass, and then its count and predecessor are replaced and it is queued once
      // more.
      if (!counts.Contains(next) || !grid.Evaluate(cell, next, counts)) continue;
      // From a count of 3 into a cell of cost 5 this gives 8 when weighted, otherwise 4.
      counts[next] = counts[cell] + (strategy.weighted ? grid.Cost(next) : 1);
      predecessors[next] = cell;
      if (next == finish) {
        path = Backtrack(predecessors, finish);
        return true;
      }
      strategy.enqueue(work, next);
    }
  }
  return false;
}

}  // namespace

bool BFS(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path) {
  return Search(grid, {.steps = steps.first(kPlainSteps)}, start, finish, path);
}

bool DFS(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path) {
  // Pushed last, the earliest step ends on top of the stack.
  const std::vector<GridCell> lastFirst(steps.rbegin(), steps.rend());
  const auto push = [](WorkList& work, GridCell cell) { work.push_front(cell); };
  return Search(grid, {.steps = lastFirst, .enqueue = push}, start, finish, path);
}

bool Dijkstra(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path) {
  return Search(grid, {.steps = steps.first(kPlainSteps), .weighted = true}, start, finish, path);
}

bool GBFS(const Terrain& grid, Steps steps, GridCell start, GridCell finish, Path& path) {
  const auto remaining = [finish](GridCell cell) {
    return Distance(finish.First, finish.Second, cell.First, cell.Second);
  };
  const auto insert = [&](WorkList& work, GridCell cell) {
    // The list stays sorted because every cell enters here, and among equals the earlier one stays
    // ahead: a cell at distance 3 goes into 2, 3, 3, 5 just before the 5.
    work.insert(std::ranges::upper_bound(work, remaining(cell), {}, remaining), cell);
  };
  return Search(grid, {.steps = steps.first(kPlainSteps), .enqueue = insert}, start, finish, path);
}

int Distance(int y1, int x1, int y2, int x2) { return std::abs(y1 - y2) + std::abs(x1 - x2); }

}  // namespace Pathfinding
