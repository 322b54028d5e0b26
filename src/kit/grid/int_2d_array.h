#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/helpers/array_2d.h"
#include "kit/grid/grid_cell.h"

/// A board of integers. Rows, columns, runs and rectangles given to it lie inside the board.
class Int2dArray : public Array2d<int> {
 public:
  enum class Direction { Left, Right, Up, Down };

  /// Whether a search may enter a cell.
  using Check = std::function<bool(int row, int col)>;

  using Array2d::Array2d;

  /// Looks for a shortest way along the first four `steps`, of which the earlier wins a tie.
  /// `path` runs backwards, from `end` to the cell next to `start`. No way leads from a cell to
  /// itself.
  bool BFS(const Check& check, std::span<const GridCell> steps, GridCell start, GridCell end,
           std::vector<GridCell>& path) const;

  std::string Stringify() const;
  std::string Stringify1Line() const;

  // A run is `size` cells from the flat index `start`.
  std::vector<int> Get(int start, int size) const { return Read(Run(start, size)); }
  void Set(int start, int size, int value) { Write(Run(start, size), value); }
  void Shuffle(int start, int size) { Mix(Run(start, size)); }
  std::vector<int> GetSegment(int start, int size) const { return Get(start, size); }
  void SetSegment(int start, int size, int value) { Set(start, size, value); }
  void ShuffleSegment(int start, int size) { Shuffle(start, size); }
  void SetAll(int value) { Set(0, length, value); }
  void ShuffleAll() { Shuffle(0, length); }

  std::vector<int> GetRow(int row) const { return Get(row * x, x); }
  void SetRow(int row, int value) { Set(row * x, x, value); }
  void ShuffleRow(int row) { Shuffle(row * x, x); }

  std::vector<int> GetCol(int col) const { return Read(Run(col, y, x)); }
  void SetCol(int col, int value) { Write(Run(col, y, x), value); }
  void ShuffleCol(int col) { Mix(Run(col, y, x)); }

  // A diagonal wraps round the sides and ends only above the first cell or below the last.
  std::vector<int> GetDiagonal(int row, int col, Direction vertical, Direction horizontal) const;
  void SetDiagonal(int row, int col, int value, Direction vertical, Direction horizontal);
  void ShuffleDiagonal(int row, int col, Direction vertical, Direction horizontal);

  // Mind the order of the arguments: it differs between these four.
  std::vector<int> GetRect1d(int col, int row, int rows, int cols) const;
  Array2d<int> GetRect2d(int col, int row, int cols, int rows) const;
  void SetRect(int col, int row, int rows, int cols, int value);
  void ShuffleRect(int row, int col, int rows, int cols);

 private:
  /// A shape on the board, as the flat indices of its cells.
  using Indexes = std::vector<int>;

  static Indexes Run(int start, int size, int stride = 1);
  Indexes Diagonal(int row, int col, Direction vertical, Direction horizontal) const;
  Indexes Block(int row, int col, int rows, int cols) const;

  std::vector<int> Read(const Indexes& shape) const;
  void Write(const Indexes& shape, int value);
  void Mix(const Indexes& shape);
};
