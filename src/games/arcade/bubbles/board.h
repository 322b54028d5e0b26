#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/grid/grid_cell.h"
#include "kit/grid/int_hexa_array.h"
#include "kit/level_file.h"
#include "platform/base/math.h"

namespace Bubbles {

inline constexpr int kNone = -1;
inline constexpr int kUnknown = -2;  ///< A mark that is neither a colour nor a dot.

inline constexpr char kBoardsFile[] = "games/arcade/bubbles/boards.json";

/// A taller board than two views would take long to rise, and to clear.
inline constexpr int kMostRows = 18;
/// The marks of a row, with the blanks that indent it: the widest board has 15.
inline constexpr int kLongestRow = 64;
/// The balls that a board orders; the rest are drawn.
inline constexpr int kMostOrdered = 100;

/// One board, as it is stored.
struct Config {
  std::string Name = "Level name";
  IntHexaArray grid{8, 9, kNone};  ///< Colours. The last cell of an odd row is never read.
  std::vector<int> order;          ///< The colours of the first balls; the rest are drawn.

  /// Reads rows of digits and dots. Blanks only indent the odd rows.
  static Config Parse(std::string name, const std::vector<std::string>& rows);

  /// The colours that the first two balls are drawn from.
  std::vector<int> GetCanonIds() const;
};

/// The boards that a level names, in their order.
struct BoardBook {
  std::vector<Config> boards;
  std::string fault;  ///< Why boards.json cannot give them; then there are none.
};

BoardBook ReadBoards(const LevelFile& file, std::span<const char* const> names);

/// The colours on the hexagonal board, and its rules. It shows nothing. Odd rows are one cell
/// shorter and sit half a cell further right. Positions are in bubbles from the upper left corner.
class Board {
 public:
  static constexpr float kRowPitch = 0.865f;

  Board() = default;
  Board(int cols, int rows) : colors_(cols, rows, kNone) {}

  int Cols() const { return colors_.Width(); }
  int Rows() const { return colors_.Height(); }
  int CellsInRow(int row) const { return Cols() - row % 2; }
  int ColorAt(GridCell cell) const { return colors_[cell]; }
  void Set(GridCell cell, int color) { colors_[cell] = color; }
  static Vec2 PositionOf(GridCell cell);

  /// The nearest row, and the nearest cell in it. Ties go down and to the right.
  GridCell GetNearestPosition(Vec2 position) const;

  /// Row by row.
  std::vector<GridCell> Occupied() const;

  /// The bubble and all of its colour that are joined to it, the nearest first.
  std::vector<GridCell> GroupAt(GridCell cell) const;

  /// The bubbles that nothing joins to the top row.
  std::vector<GridCell> HangingBubbles() const;

  /// The lowest row that holds a bubble; 0 on an empty board.
  int GetLastPosition() const;

 private:
  std::vector<GridCell> BFSBubble(GridCell start, Array2d<bool>& visited, bool anyColor) const;

  IntHexaArray colors_;
};

}  // namespace Bubbles
