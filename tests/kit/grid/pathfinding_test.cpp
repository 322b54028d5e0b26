/*
 * Runs four searches with the same signature over small grids and compares the cells of the way,
 * which here runs from start to end with both included. The cases cover walls, the order of steps,
 * weights and a board too large for the breadth-first search.
 */
#include "kit/grid/pathfinding.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace Pathfinding {
namespace {

constexpr GridCell kRightDownUpLeft[]{{0, 1}, {1, 0}, {-1, 0}, {0, -1}};

struct Walled : Grid<bool> {
  using Grid::Grid;
  // True marks a wall. The base is still asked about the cells already visited.
  bool Evaluate(GridCell from, GridCell to, const Counts& visited) const override {
    return !array2d[to] && Grid::Evaluate(from, to, visited);
  }
};

TEST(Pathfinding, EverySearchGoesRoundAWallAndStopsAtAClosedOne) {
  for (auto search : {BFS, DFS, Dijkstra, GBFS}) {
    // A new grid for each search, since the last step closes the remaining gap.
    Walled grid(2, 3);
    grid(0, 1) = true;
    Path path;
    ASSERT_TRUE(search(grid, kRightDownUpLeft, {0, 0}, {0, 2}, path));
    EXPECT_EQ(path, Path({{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}}));
    // A way from a cell to itself counts as not found.
    EXPECT_FALSE(search(grid, kRightDownUpLeft, {0, 0}, {0, 0}, path));
    grid(1, 1) = true;
    EXPECT_FALSE(search(grid, kRightDownUpLeft, {0, 0}, {0, 2}, path));
    EXPECT_TRUE(path.empty());
  }
}

TEST(Pathfinding, DepthFirstFollowsTheEarliestStep) {
  Path path;
  ASSERT_TRUE(DFS(Grid<int>(3, 3), kRightDownUpLeft, {0, 0}, {2, 0}, path));
  // Seven cells, although straight down takes three: right is tried first, and the search does not
  // look for the shortest way.
  EXPECT_EQ(path, Path({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
}

TEST(Pathfinding, WeightsTurnTheWayAside) {
  GridWeights<int> grid(3, 3);
  // Without this weight both ways round would cost the same; 9 makes the way down the cheaper one.
  grid.weights(0, 1) = 9;
  Path path;
  ASSERT_TRUE(Dijkstra(grid, kRightDownUpLeft, {0, 0}, {2, 2}, path));
  EXPECT_EQ(path[1], GridCell(1, 0));
}

TEST(Pathfinding, GreedyCrossesABoardOnWhichBreadthFirstGivesUp) {
  const Grid<int> grid(50, 50);
  Path path;
  EXPECT_FALSE(BFS(grid, kRightDownUpLeft, {0, 0}, {49, 49}, path));
  EXPECT_EQ(Log::TakeErrors().size(), 1u);
  ASSERT_TRUE(GBFS(grid, kRightDownUpLeft, {0, 0}, {49, 49}, path));
  // 49 steps down and 49 to the right, and the start.
  EXPECT_EQ(path.size(), 99u);
}

}  // namespace
}  // namespace Pathfinding
