/*
 * Keeps each drawn line twice, as an ordered list of cells per path and as a grid with the path
 * number on each cell. Append and Cut change both together, so that PathAt and the lists agree.
 * FindWay searches the grid breadth first and changes nothing; its result still has to be appended
 * cell by cell.
 */
#include "games/paths/flow/routes.h"

#include <deque>

#include "core/helpers/utils.h"

namespace Flow {

int Routes::Path::IndexOf(GridCell cell) const { return Utils::ContainsInt(cells, cell); }

// The scan runs row by row, so the first cell met with a number becomes p1 and a later one p2.
// Ends are numbered in the grid from the start, while the cell lists stay empty until something is
// appended.
Routes::Routes(FFLevel level)
    : level_(std::move(level)),
      paths_(level_.total_paths),
      gridPaths_(level_.grid.Width(), level_.grid.Height(), kFree) {
  std::vector<bool> met(paths_.size());
  for (int row = 0; row < gridPaths_.Height(); ++row) {
    for (int col = 0; col < gridPaths_.Width(); ++col) {
      const int path = level_.grid(row, col);
      if (path < 0) continue;
      (met[path] ? paths_[path].p2 : paths_[path].p1) = {row, col};
      met[path] = true;
      gridPaths_(row, col) = path;
    }
  }
}

bool Routes::AreAllCompleted() const { return std::ranges::all_of(paths_, &Path::IsCompleted); }

bool Routes::IsPortalEntrance(int path, int index) const {
  const std::vector<GridCell>& cells = paths_[path].cells;
  const std::optional<GridCell> twin = level_.TwinOf(cells[index]);
  // With twins P and Q and the cells A, P, Q, index 1 is an entrance because A is not Q, and index
  // 2 is an exit because P comes just before it.
  return twin && (index == 0 || cells[index - 1] != *twin);
}

void Routes::Append(int path, GridCell cell) {
  paths_[path].cells.push_back(cell);
  gridPaths_[cell] = path;
}

void Routes::Cut(int path, int count) {
  Path& cut = paths_[path];
  for (int i = count; i < std::ssize(cut.cells); ++i) {
    // Ends keep their number even when the line no longer reaches them, so another path cannot run
    // over them. The grid is freed before the list is shortened, while the dropped cells can still
    // be read.
    if (!cut.IsEnd(cut.cells[i])) gridPaths_[cut.cells[i]] = kFree;
  }
  Utils::CutAt(cut.cells, count);
}

// The path must already hold a cell, as the search starts from its last one.
std::vector<GridCell> Routes::FindWay(int path, GridCell target, int maxSteps) const {
  if (PathAt(target) != kFree && !paths_[path].IsEnd(target)) return {};

  // 1 at the start, one more with each step, 0 where the search has not been.
  Int2dArray visited(gridPaths_.Width(), gridPaths_.Height());
  std::deque queue{paths_[path].cells.back()};
  visited[queue.front()] = 1;
  // A cell n steps away holds n + 1, so the test stops the search from going past maxSteps. With
  // maxSteps 2, cells holding 1 and 2 are expanded and the furthest target holds 3.
  for (; !queue.empty() && visited[queue.front()] <= maxSteps; queue.pop_front()) {
    const GridCell from = queue.front();
    for (const GridCell step : {kRight, kLeft, kDown, kUp}) {
      const GridCell to = from + step;
      if (!level_.IsCell(to) || visited[to] != 0 || level_.IsWalledOff(from, to)) continue;
      // Only the target may be a taken cell, and the first check has limited that to the path's
      // own ends.
      if (to != target && PathAt(to) != kFree) continue;
      visited[to] = visited[from] + 1;
      if (to == target) return Backtrack(visited, target);
      queue.push_back(to);
    }
  }
  return {};
}

// Trying below and above first makes a diagonal move begin along the row that the finger was in.
std::vector<GridCell> Routes::Backtrack(const Int2dArray& visited, GridCell target) const {
  // The start is left out, since the path already holds it. Cells the search has not reached hold
  // 0 and cannot match, because the number looked for is at least 1.
  std::vector<GridCell> way;
  for (GridCell at = target; visited[at] > 1;) {
    way.insert(way.begin(), at);
    for (const GridCell step : {kDown, kUp, kRight, kLeft}) {
      const GridCell before = at + step;
      if (!visited.Contains(before) || visited[before] != visited[at] - 1) continue;
      // A neighbour with the right number may still lie behind a hedge, having been reached
      // another way round.
      if (level_.IsWalledOff(at, before)) continue;
      at = before;
      break;
    }
  }
  return way;
}

std::string Routes::ToString() const {
  std::string text;
  for (int row = 0; row < gridPaths_.Height(); ++row) {
    for (const int path : gridPaths_.GetRow(row)) {
      text += path == kFree ? " x" : " " + std::to_string(path);
    }
    text += '\n';
  }
  return text;
}

}  // namespace Flow
