/*
 * Checks reading, writing, shuffling, searching and resizing of integer grids. Numbered boards
 * make a cell's value tell its place: on a board 4 wide, row 2 and column 3 hold 2 * 4 + 3 = 11.
 */
#include "kit/grid/int_2d_array.h"

#include <gtest/gtest.h>

#include "kit/grid/int_hexa_array.h"
#include "platform/base/log.h"

namespace {

using Ints = std::vector<int>;
using Cells = std::vector<GridCell>;
using enum Int2dArray::Direction;

// Steps are row first, then column. Their order decides between ways of equal length.
constexpr GridCell kUpDownLeftRight[]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

Int2dArray Numbered(int width, int height) {
  return {width, height, 0, [](int& value) { ++value; }};
}

/// The way across the cells that hold 0.
Cells Way(const Int2dArray& board, GridCell start, GridCell end) {
  Cells path;
  const auto isFree = [&](int row, int col) { return board(row, col) == 0; };
  const bool found = board.BFS(isFree, kUpDownLeftRight, start, end, path);
  EXPECT_EQ(found, !path.empty());
  return path;
}

TEST(Int2dArray, ReadsAndWritesShapes) {
  Int2dArray board = Numbered(4, 3);
  EXPECT_EQ(board.GetRow(1), Ints({4, 5, 6, 7}));
  EXPECT_EQ(board.GetCol(1), Ints({1, 5, 9}));
  EXPECT_EQ(board.GetDiagonal(2, 3, Up, Left), Ints({11, 6, 1}));
  // The same four numbers pick different blocks: here 2 rows of 3 cells, in GetRect2d 3 rows of 2.
  // SetRect below also takes rows before columns.
  EXPECT_EQ(board.GetRect1d(1, 0, 2, 3), Ints({1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(board.GetRect2d(1, 0, 2, 3), Array2d<int>(2, 3, Ints{1, 2, 5, 6, 9, 10}));
  board.SetRect(2, 1, 1, 2, 0);
  EXPECT_EQ(board.Stringify(), "0 1 2 3 \n4 5 0 0 \n8 9 10 11 \n");
  // On a board one cell wide the step to the left leaves it at once, so the start alone is
  // returned.
  EXPECT_EQ(Numbered(1, 3).GetDiagonal(1, 0, Down, Left), Ints{1});
}

TEST(Int2dArray, AShuffleStaysInsideItsShape) {
  Int2dArray board = Numbered(9, 9), untouched = board;
  board.ShuffleRect(1, 2, 4, 6);
  EXPECT_NE(board, untouched);
  EXPECT_TRUE(std::ranges::is_permutation(board, untouched));
  // ShuffleRect above takes the row first and SetRect the column, so {1, 2} and {2, 1} name the
  // same corner. With that block blanked on both boards, a difference would be a cell moved
  // outside it.
  for (Int2dArray* each : {&board, &untouched}) each->SetRect(2, 1, 4, 6, -1);
  EXPECT_EQ(board, untouched);
}

TEST(Int2dArray, FindsTheWayBackwardsWithoutItsStart) {
  const Int2dArray board(3, 3, Ints{0, 0, 0, 0, 0, 1, 0, 1, 0});
  EXPECT_EQ(Way(board, {0, 0}, {0, 1}), Cells({{0, 1}}));
  EXPECT_EQ(Way(board, {0, 0}, {1, 1}), Cells({{1, 1}, {0, 1}})) << "up comes before left";
  // In turn: a free cell shut in by walls, a wall, and the start itself.
  for (GridCell end : Cells{{2, 2}, {1, 2}, {0, 0}}) EXPECT_EQ(Way(board, {0, 0}, end), Cells{});

  // Every cell is free here, but the search gives up on a board of this size and logs an error.
  EXPECT_EQ(Way(Int2dArray(50, 50), {0, 0}, {49, 49}), Cells{});
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST(IntHexaArray, ResizingKeepsCellsInTheirRowAndColumn) {
  IntHexaArray board(2, 3, Ints{1, 2, 3, 4, 5, 6});
  // The new third column is filled with -1 and the third row, 5 and 6, is dropped.
  board.Resize(3, 2, -1);
  EXPECT_EQ(board, IntHexaArray(3, 2, Ints{1, 2, -1, 3, 4, -1}));
}

}  // namespace
