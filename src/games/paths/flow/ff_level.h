#pragma once

#include <optional>

#include "kit/grid/int_2d_array.h"
#include "platform/base/math.h"

namespace Flow {

/// One board, as it is stored.
struct FFLevel {
  static constexpr int kHole = -2, kEmpty = -1;

  /// Beyond this many rows or columns a cell would be smaller than a fingertip.
  static constexpr int kMostCells = 8;

  std::string Name = "Missing name";
  int total_paths = 0;

  /// A hole, an empty cell, or the number of the path that ends there.
  Int2dArray grid{2, 2, kEmpty};

  // One flag for each cell, row by row. Flags that are missing read as no wall.
  bool has_walls = false;
  std::vector<bool> walls_right, walls_bottom;

  /// The two ends of each portal.
  std::vector<Pair<GridCell, GridCell>> portals;

  /// Reads a picture of a board. Cells stand two characters apart: '.' is empty, '#' a hole, two
  /// of a letter from 'A' on are a path's ends, and two of a digit a portal. '|' between cells is
  /// a wall, and so is '-' on a line of its own between rows.
  static FFLevel Parse(std::string name, const std::vector<std::string>& picture);

  /// The rule that the board breaks, if any.
  std::optional<std::string> Fault() const;

  bool IsHole(GridCell cell) const { return grid.Contains(cell) && grid[cell] == kHole; }
  bool IsCell(GridCell cell) const { return grid.Contains(cell) && grid[cell] != kHole; }
  bool WallRightOf(GridCell cell) const;
  bool WallBelow(GridCell cell) const;

  /// Whether a wall that counts stands between two neighbours.
  bool IsWalledOff(GridCell a, GridCell b) const;
  std::optional<GridCell> TwinOf(GridCell cell) const;

  // For editing: one portal more, or one fewer.
  void Add() { portals.emplace_back(); }
  void Remove() {
    if (!portals.empty()) portals.pop_back();
  }
};

inline constexpr GridCell kRight{0, 1}, kLeft{0, -1}, kDown{1, 0}, kUp{-1, 0};

/// Where a cell lies under the board's root. A cell is two units wide.
constexpr Vec2 PlaceOf(GridCell cell) { return Vec2(2 * cell.Second, -2 * cell.First); }

}  // namespace Flow
