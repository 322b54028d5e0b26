#pragma once

#include "games/paths/flow/ff_level.h"

namespace Flow {

/// The lines that the child has drawn on a board, and the rules they follow. It shows nothing.
class Routes {
 public:
  static constexpr int kFree = -1;

  struct Path {
    GridCell p1, p2;  ///< Its ends, in reading order.

    /// In drawing order, from the end where the child began. A portal is followed by its twin.
    std::vector<GridCell> cells;

    /// -1 when the path does not hold the cell.
    int IndexOf(GridCell cell) const;
    bool IsEnd(GridCell cell) const { return cell == p1 || cell == p2; }
    bool IsCompleted() const { return cells.size() >= 2 && IsEnd(cells.back()); }
  };

  Routes() = default;
  explicit Routes(FFLevel level);

  const std::vector<Path>& Paths() const { return paths_; }

  /// The number of the path on a cell, or kFree. An end always belongs to its path.
  int PathAt(GridCell cell) const { return gridPaths_[cell]; }
  bool AreAllCompleted() const;

  /// Whether the path goes into a portal at that index, as opposed to coming out of one.
  bool IsPortalEntrance(int path, int index) const;

  void Append(int path, GridCell cell);

  /// The path keeps its first `count` cells.
  void Cut(int path, int count);

  /// The cells that lead on from the path's last one to `target` in at most `maxSteps`, so that a
  /// quick finger may skip a cell. Empty when there is no free way.
  std::vector<GridCell> FindWay(int path, GridCell target, int maxSteps) const;

  /// The number of the path on each cell, row by row.
  std::string ToString() const;

 private:
  std::vector<GridCell> Backtrack(const Int2dArray& visited, GridCell target) const;

  FFLevel level_;
  std::vector<Path> paths_;
  Int2dArray gridPaths_;
};

}  // namespace Flow
