/*
 * Tests a game in which pipe tiles are turned until water runs from the first tile out at the
 * finish. OpenBoard starts a scene, Rebuild makes a new board in it, and Solve gives the way as
 * joints, each a cell with the sides by which water enters and leaves. TurnIntoPlace taps a tile
 * until it fits its joint. Settings such as length and emptyChance are changed before the Rebuild
 * that is to use them.
 */
#include <gmock/gmock.h>

#include "games/paths/pipes/controller.h"
#include "platform/base/random.h"
#include "playtest/child.h"
#include "playtest/players/pipes_player.h"

namespace Pipes {
namespace {

Controller& OpenBoard(const std::string& scene) {
  Child::Open(scene);
  Controller& game = *Child::Find<Controller>();
  EXPECT_TRUE(Child::WaitUntil([&] { return !game.IsBlocked(); }));
  Child::Wait(Cell::kFadeTime);
  return game;
}

void Rebuild(Controller& game) {
  // Stopped first, so that no running sequence works on the tiles destroyed next.
  game.StopAllSequences();
  Destroy(game.CellParent());
  game.loadLevel ? game.LoadPipes() : game.CreatePipes();
  Child::Frame();
}

void Turn(const Controller& game, GridCell cell) {
  Child::Tap(game.Grid()[cell].cell->node());
  Child::Wait(game.rotationDuration);
}

void TurnIntoPlace(const Controller& game, const Joint& joint) {
  const CellInfo& tile = game.Grid()[joint.cell];
  // After kSides quarter turns a tile is back where it began, so the loop ends even if the tile
  // never fits.
  for (int taps = 0; taps < kSides && !(tile.Opens(joint.in) && tile.Opens(joint.out)); ++taps) {
    Turn(game, joint.cell);
  }
}

class PipesLevel : public testing::TestWithParam<int> {};

TEST_P(PipesLevel, EveryBoardCanBeSolvedAndHardlyAnyBeginsSo) {
  constexpr int kBoards = 300;
  Controller& game = OpenBoard("Pipes" + std::to_string(GetParam()));
  int solved = 0;
  for (int board = 0; board < kBoards; ++board) {
    Rebuild(game);
    ASSERT_FALSE(Solve(game.Grid()).empty()) << "board " << board;
    // A board that blocks input right after it is built was solved from the start; at most 3 of
    // 300 may be.
    solved += game.IsBlocked();
  }
  EXPECT_LE(solved, kBoards / 100);
}

TEST_P(PipesLevel, EveryBoardIsCheckered) {
  Controller& game = OpenBoard("Pipes" + std::to_string(GetParam()));
  for (int board = 0; board < 3; ++board) {
    if (board > 0) Rebuild(game);
    const Color first = game.Grid()(0, 0).cell->backColor;
    for (int row = 0; row < game.height; ++row) {
      for (int column = 0; column < game.width; ++column) {
        const bool same = game.Grid()(row, column).cell->backColor == first;
        EXPECT_EQ(same, (row + column) % 2 == 0)
            << "board " << board << " at " << row << ", " << column;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pipes, PipesLevel, testing::Range(0, 5));

TEST(PipesRoute, ReachesItsLengthWhateverAnEarlierSearchLeftClosed) {
  constexpr GridCell kSteps[]{{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
  Random::Seed(1);
  PipesGrid grid(3, 5);
  // Marks every cell as closed, as an earlier search might leave it; FindRoute has to cope with
  // this itself.
  grid.marked = {grid.width, grid.height, true};
  EXPECT_GE(FindRoute(grid, {kSteps, {0, 0}, {2, 4}, 9}).size(), 9u);
}

TEST(PipesBoard, ALengthOutOfReachStillGivesOneBoardToSolve) {
  Controller& game = OpenBoard("Pipes2");
  game.length = 99;
  game.emptyChance = 1;  // Only the route has pieces.
  for (const bool readyMade : {false, true}) {
    game.loadLevel = readyMade;
    Rebuild(game);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("Fatal error (Pipes)"));
    EXPECT_EQ(Solve(game.Grid()).size(), 11u);
    EXPECT_EQ(Scenes::FindAll<PipesLevelInfoHolder>().size(), 1u);
  }
}

TEST(PipesPlay, TapsDuringATurnAndOnGapsAreDropped) {
  Controller& game = OpenBoard("Pipes0");
  game.emptyChance = 1;
  Rebuild(game);
  Child::Tap(game.Grid()(2, 0).cell->node());
  EXPECT_FALSE(game.IsBlocked());

  Child::Tap(game.Grid()(0, 0).cell->node());
  // This tap comes while the first tile is still turning, so it is dropped, and (0, 1) keeps
  // rotation 0.
  Child::Tap(game.Grid()(0, 1).cell->node());
  Child::Wait(1);
  EXPECT_EQ(game.Grid()(0, 0).rotation, 1);
  EXPECT_EQ(game.Grid()(0, 0).cell->pipeTransform->Angle(), 90);
  EXPECT_EQ(game.Grid()(0, 1).rotation, 0);
}

TEST(PipesPlay, WaterStopsAtATurningTileAndMustLeaveToTheRight) {
  using enum Direction;
  Controller& game = OpenBoard("Pipes0");
  game.emptyChance = 1;
  do Rebuild(game);
  while (game.Grid()[game.Finish()].pipe.connects.size() != 2);  // A plain bend at the exit.
  const std::vector<Joint> way = Solve(game.Grid());
  // Turned to open up and left, the last tile fills but lets no water out to the right, so the
  // board is not won.
  TurnIntoPlace(game, {game.Finish(), Top, Left});
  for (size_t i = 0; i + 1 < way.size(); ++i) TurnIntoPlace(game, way[i]);
  EXPECT_EQ(game.WaterLines().size(), way.size());
  EXPECT_FALSE(game.IsBlocked());

  Child::Tap(game.Grid()[way[1].cell].cell->node());
  // Only the first tile stays wet while the second turns.
  EXPECT_EQ(game.WaterLines().size(), 1u);
  Child::Wait(game.rotationDuration);
  TurnIntoPlace(game, way[1]);
  TurnIntoPlace(game, way.back());
  // One line for each tile and one more for the water that leaves the board.
  EXPECT_EQ(game.WaterLines().size(), way.size() + 1);
  Child::Wait(game.finalWaterTime);
  EXPECT_EQ(game.currentLevel, 1);
}

}  // namespace
}  // namespace Pipes
