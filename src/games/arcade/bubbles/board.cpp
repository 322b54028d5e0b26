/*
 * Reads bubble boards from level data and answers questions about a laid-out board. ReadBoards()
 * checks the sizes and passes rows of marks to Config::Parse(), which makes a grid of colour
 * numbers. Board maps cells to positions and back, and finds groups of one colour and bubbles cut
 * off from the top row, both through the search in BFSBubble(). Odd rows lie half a cell to the
 * right, which shapes the positions and the neighbour lists.
 */
#include "games/arcade/bubbles/board.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/helpers/utils.h"

namespace Bubbles {
namespace {

// Higher digits can stand on a board, but GetCanonIds() leaves them out.
constexpr int kLastStartingColor = 5;

// As (row, column).
constexpr std::array<GridCell, 6> kEvenNeighbours{
    {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}}};
// The diagonals of an odd row lead to the same column and the one after it, those of an even row
// to the same column and the one before.
constexpr std::array<GridCell, 6> kOddNeighbours{
    {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, 1}}};

// Rounds to the nearest whole index, halves upward, and keeps it within 0 to count - 1. The count
// has to be at least 1, or clamp() gets its bounds in the wrong order.
int Nearest(float index, int count) {
  return std::clamp<float>(std::floor(index + 0.5f), 0, count - 1);
}

}  // namespace

Config Config::Parse(std::string name, const std::vector<std::string>& rows) {
  Config config{.Name = std::move(name)};
  for (int row = 0; row < std::ssize(rows); ++row) {
    std::string marks = rows[row];
    std::erase(marks, ' ');
    if (row == 0) config.grid = IntHexaArray(std::ssize(marks), std::ssize(rows), kNone);
    // The first row, without its spaces, sets the width. Odd rows have one cell fewer, so with a
    // width of 8 row 1 takes 7 marks; marks beyond that are ignored.
    for (int col = 0; col < std::min<int>(marks.size(), config.grid.Width() - row % 2); ++col) {
      const char mark = marks[col];
      // The marks 3, . and x give 3, kNone and kUnknown.
      config.grid(row, col) = mark >= '0' && mark <= '9' ? mark - '0'
                              : mark == '.'              ? kNone
                                                         : kUnknown;
    }
  }
  return config;
}

// The first fault ends the reading and is returned without the boards read before it.
BoardBook ReadBoards(const LevelFile& file, std::span<const char* const> names) {
  if (!file.fault.empty()) return {.fault = file.fault};
  BoardBook book;
  for (const char* name : names) {
    const Json board = file.json[name];
    std::vector<std::string> rows;
    for (const Json& row : board["rows"].Items()) rows.push_back(row.AsString("?"));
    if (rows.empty()) return {.fault = fmt::format("has no board \"{}\"", name)};
    // As large a board is refused anyway, but only once it has been laid out.
    const auto tooLong = [](const std::string& row) { return std::ssize(row) > kLongestRow; };
    const std::vector<Json> order = board["order"].Items();
    if (std::ssize(rows) > kMostRows || std::ranges::any_of(rows, tooLong) ||
        std::ssize(order) > kMostOrdered) {
      return {.fault = fmt::format(
                  "has a board \"{}\" of more than {} rows, a row of more than {} marks, or more "
                  "than {} balls in order",
                  name, kMostRows, kLongestRow, kMostOrdered)};
    }
    Config& config = book.boards.emplace_back(Config::Parse(name, rows));
    // As a song's notes: what is no whole number is no colour either.
    for (const Json& color : order) {
      config.order.push_back(color.AsWhole().value_or(kUnknown));
    }
  }
  return book;
}

std::vector<int> Config::GetCanonIds() const {
  std::vector<int> ids;
  for (const int id : grid) {
    if (id != kNone && id <= kLastStartingColor && !Utils::Contains(ids, id)) ids.push_back(id);
  }
  return ids;
}

// Column 2 has its centre at x 2.5 in row 0 and at x 3 in row 1. The value of y falls from row to
// row.
Vec2 Board::PositionOf(GridCell cell) {
  return {cell.Second + (cell.First % 2 == 1 ? 1 : 0.5f), -0.5f - cell.First * kRowPitch};
}

// The row is found first, because it decides where the columns begin: x 3.1 is nearest to column 3
// in an even row but to column 2 in an odd one. The cell may already be taken.
GridCell Board::GetNearestPosition(Vec2 position) const {
  const int row = Nearest((PositionOf({0, 0}).y - position.y) / kRowPitch, Rows());
  return {row, Nearest(position.x - PositionOf({row, 0}).x, CellsInRow(row))};
}

std::vector<GridCell> Board::Occupied() const {
  std::vector<GridCell> cells;
  for (int row = 0; row < Rows(); ++row) {
    for (int col = 0; col < CellsInRow(row); ++col) {
      if (colors_(row, col) != kNone) cells.push_back({row, col});
    }
  }
  return cells;
}

std::vector<GridCell> Board::GroupAt(GridCell cell) const {
  Array2d<bool> visited(Cols(), Rows());
  return BFSBubble(cell, visited, /*anyColor=*/false);
}

// Floods from the bubbles of the top row through any colour. What is not reached is hanging.
std::vector<GridCell> Board::HangingBubbles() const {
  Array2d<bool> held(Cols(), Rows());
  std::vector<GridCell> cells = Occupied();
  for (const GridCell cell : cells) {
    if (cell.First == 0 && !held[cell]) BFSBubble(cell, held, /*anyColor=*/true);
  }
  std::erase_if(cells, [&held](GridCell cell) { return bool(held[cell]); });
  return cells;
}

// Occupied() goes row by row, so its last cell lies in the lowest row in use. An empty board gives
// 0, as does one with bubbles in the top row alone.
int Board::GetLastPosition() const {
  const std::vector<GridCell> cells = Occupied();
  return cells.empty() ? 0 : cells.back().First;
}

// The list of found cells is also the queue: cells added at its end are expanded later by the same
// loop. The start is part of the result even if it is empty.
std::vector<GridCell> Board::BFSBubble(GridCell start, Array2d<bool>& visited,
                                       bool anyColor) const {
  std::vector<GridCell> found{start};
  visited[start] = true;
  for (size_t i = 0; i < found.size(); ++i) {
    // A copy, since push_back() below may move the list's storage.
    const GridCell from = found[i];
    for (const GridCell step : from.First % 2 == 1 ? kOddNeighbours : kEvenNeighbours) {
      const GridCell to = from + step;
      // Contains() has to come first, as the later checks use the cell as an index. It is not
      // enough alone, because a row can have fewer cells than the array has columns.
      if (!colors_.Contains(to) || to.Second >= CellsInRow(to.First) || visited[to]) continue;
      // Marked whatever its colour, so searches can share a visited array only with anyColor set,
      // as in HangingBubbles().
      visited[to] = true;
      if (colors_[to] != kNone && (anyColor || colors_[to] == colors_[start])) found.push_back(to);
    }
  }
  return found;
}

}  // namespace Bubbles
