/*
 * Reads a board from its picture, checks it, and answers questions about its walls and portals.
 * Parse() does not refuse a bad picture but leaves values in the board that Fault() reports, so
 * Fault() should be asked before the board is played.
 */
#include "games/paths/flow/ff_level.h"

#include <fmt/core.h>

#include <map>

namespace Flow {
namespace {

/// No board has a cell here, so an unpaired portal is found out by Fault().
constexpr GridCell kNowhere{-1, -1};

// An empty or blank line counts as a wall line too, one that has no walls.
bool IsWallLine(const std::string& line) { return line.find_first_not_of("- ") == line.npos; }

bool FlagAt(const std::vector<bool>& flags, int index) {
  return index < std::ssize(flags) && flags[index];
}

/// A portal's mark. Unlike std::isdigit, this takes any byte of a damaged file.
bool IsPortal(char mark) { return mark >= '0' && mark <= '9'; }

// 'A' gives 0 and 'C' gives 2. A space gives -33, which is below kHole, so Fault() refuses it.
int ValueOf(char mark) {
  if (mark == '#') return FFLevel::kHole;
  return mark == '.' || IsPortal(mark) ? FFLevel::kEmpty : mark - 'A';
}

}  // namespace

FFLevel FFLevel::Parse(std::string name, const std::vector<std::string>& picture) {
  const int rows = picture.size() - std::ranges::count_if(picture, IsWallLine);
  // Cells take every other character: a first line of 7 characters has 4 columns.
  const int cols = picture.empty() ? 0 : (picture[0].size() + 1) / 2;
  const std::vector<bool> noWalls(rows * cols);
  FFLevel level{.Name = std::move(name),
                .grid = Int2dArray(cols, rows, kEmpty),
                .walls_right = noWalls,
                .walls_bottom = noWalls};

  std::map<char, std::vector<GridCell>> portalEnds;
  int row = -1;
  for (std::string line : picture) {
    const bool wallLine = IsWallLine(line);
    if (!wallLine) ++row;
    // Now both characters of each column can be read, the last one's included. Cells missing from
    // a short row become spaces, which Fault() finds.
    line.resize(2 * cols, ' ');
    // A wall line above the first row has no row to belong to and is passed over.
    for (int col = 0; col < cols && row >= 0; ++col) {
      const char mark = line[2 * col];
      const int index = level.grid.IndexOf(row, col);
      level.has_walls |= mark == '-' || line[2 * col + 1] == '|';
      if (wallLine) {
        // A wall line does not advance row, so its marks go to the row above it. A '-' at
        // character 4 is a wall below column 2.
        level.walls_bottom[index] = mark == '-';
        continue;
      }
      level.walls_right[index] = line[2 * col + 1] == '|';
      level.grid[index] = ValueOf(mark);
      // The highest letter sets the count. With only A and C there are 3 paths, and Fault()
      // reports that path 1 lacks its ends.
      level.total_paths = std::max(level.total_paths, ValueOf(mark) + 1);
      if (IsPortal(mark)) portalEnds[mark].push_back({row, col});
    }
  }
  for (const auto& [mark, ends] : portalEnds) {
    // A digit that stands once, or three times, gets kNowhere as its second end.
    level.portals.push_back({ends[0], ends.size() == 2 ? ends[1] : kNowhere});
  }
  return level;
}

std::optional<std::string> FFLevel::Fault() const {
  if (std::max(grid.Width(), grid.Height()) > kMostCells) {
    return fmt::format("it has more than {} rows or columns", kMostCells);
  }
  if (total_paths < 1) return "it has no path";
  for (const int value : grid) {
    if (value < kHole || value >= total_paths) return fmt::format("{} is not a path", value);
  }
  for (int path = 0; path < total_paths; ++path) {
    if (std::ranges::count(grid, path) != 2) return fmt::format("path {} needs two ends", path);
  }
  std::vector<GridCell> taken;
  for (const auto& [first, second] : portals) {
    for (const GridCell end : {first, second}) {
      // Contains() comes first so that the grid is not read at kNowhere. The taken cells show up
      // an end that two portals share.
      if (!grid.Contains(end) || grid[end] != kEmpty || std::ranges::count(taken, end) > 0) {
        return "a portal needs two empty cells";
      }
      taken.push_back(end);
    }
  }
  return std::nullopt;
}

bool FFLevel::WallRightOf(GridCell cell) const {
  return FlagAt(walls_right, grid.IndexOf(cell.First, cell.Second));
}

bool FFLevel::WallBelow(GridCell cell) const {
  return FlagAt(walls_bottom, grid.IndexOf(cell.First, cell.Second));
}

bool FFLevel::IsWalledOff(GridCell a, GridCell b) const {
  // A wall is stored with the cell to its left or above it. For (2, 4) and (2, 3), in either
  // order, this gives (2, 3), whose right wall is then read.
  const GridCell upperLeft{std::min(a.First, b.First), std::min(a.Second, b.Second)};
  return has_walls && (a.First == b.First ? WallRightOf(upperLeft) : WallBelow(upperLeft));
}

// Portals work in both directions; a cell without one gives nullopt.
std::optional<GridCell> FFLevel::TwinOf(GridCell cell) const {
  for (const auto& [first, second] : portals) {
    if (cell == first) return second;
    if (cell == second) return first;
  }
  return std::nullopt;
}

}  // namespace Flow
