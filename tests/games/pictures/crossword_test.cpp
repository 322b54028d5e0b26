/*
 * Plays the word search of one scene through simulated touches and checks tracing, judging, the
 * demonstrating hand, the growing board, restarting and the refusal of bad settings. The fixture
 * opens the scene, keeps its controller and counts wrong answers through a level event. `Reload`
 * swaps in a fresh controller that has not yet run a frame, which lets a test alter its settings
 * before they are used. The suite at the end damages the file of pictures.
 */
#include <gmock/gmock.h>

#include "core/manager_scenes.h"
#include "games/damaged_data.h"
#include "games/pictures/crossword/controller.h"
#include "platform/input/picking.h"
#include "playtest/player.h"

namespace Crosswords {
namespace {

// `game` refers to the controller of the scene loaded last, so whatever loads another scene has to
// look it up again.
class WordSearch : public testing::Test {
 protected:
  void SetUp() override {
    Child::Open("Crossword2");
    game = Child::Find<Controller>();
    Level::OnAnswerWrong.Add([this](Level&) { ++mistakes; });
  }

  /// Loads the scene anew and stops before its first frame.
  void Reload() {
    // The load is only queued here. Running the pending operations carries it out at once, without
    // the frame that would start the level.
    ManagerScenes::LoadScene("Crossword2");
    Scenes::RunPendingOperations();
    game = Child::Find<Controller>();
  }

  Vec2 At(int row, int column) const { return ScreenPoint(game->gridScripts(row, column)->node()); }

  int Marked() const { return std::ranges::count(game->gridScripts, true, &Grid::marked); }

  // `total` is the count since the scene was loaded, not a number of further words: `FindWords(2)`
  // followed by `FindWords(3)` finds one more. The limit of 20 moves ends the loop if the moves
  // stop finding words.
  void FindWords(int total) const {
    for (int move = 0; move < 20 && game->correctAnswers < total; ++move) Player::MakeMove(*game);
    ASSERT_EQ(game->correctAnswers, total);
  }

  Ref<Controller> game;
  int mistakes = 0;
};

TEST_F(WordSearch, TheTraceIsTheStraightLineFromItsStart) {
  const struct {
    // From the start at 0 0, the cell 2 2 lies on a diagonal and marks three cells. The cell 2 1
    // is on no straight line with the start, so only the start stays marked. Going from 0 3 back
    // to 0 1 shrinks the trace from four cells to two.
    int row, column, marked;
  } moves[] = {{0, 3, 4}, {0, 1, 2}, {2, 2, 3}, {3, 0, 4}, {2, 1, 1}};
  Child::Press(At(0, 0));
  for (const auto& [row, column, marked] : moves) {
    Child::MoveTo(At(row, column));
    EXPECT_EQ(Marked(), marked) << row << ' ' << column;
  }
  Child::Lift();
  EXPECT_EQ(Marked(), 0);
  EXPECT_EQ(mistakes, 1);
}

TEST_F(WordSearch, AReleaseWithoutATraceIsNotJudged) {
  FindWords(1);
  Child::Tap(At(1, 1));  // Its picture is fading, so it starts no trace.
  // The finger goes down on the same cell and is lifted a second later. A press that began no
  // trace must not be judged as a wrong word when it ends.
  Child::Press(At(1, 1));
  Child::Wait(1);
  Child::Lift();
  EXPECT_EQ(mistakes, 0);
  EXPECT_EQ(game->correctAnswers, 1);
}

TEST_F(WordSearch, CopyingTheHandFindsTheWordWhicheverWayItRuns) {
  int reversed = 0;
  for (int visit = 0; visit < 8; ++visit) {
    Reload();
    Child::Wait(1.5f);
    // The hand is read twice, at 1.5 seconds for the start of its word and at 4.3 for the end. Its
    // position is already in screen units, so it can be dragged along directly.
    const Vec2 from = game->hand->node().Position().xy();
    Child::Wait(2.8f);
    const Vec2 to = game->hand->node().Position().xy();
    // Counts words that run leftwards or upwards, with a margin of one unit for rounding. At least
    // one of the eight visits has to show such a word, or that direction would go untested.
    reversed += to.x < from.x - 1 || to.y > from.y + 1;
    Child::Drag(from, to);
    EXPECT_EQ(game->correctAnswers, 1);
    EXPECT_FALSE(game->hand);
  }
  EXPECT_GT(reversed, 0);
}

TEST_F(WordSearch, CellsThatTheSquareTakesInGetTheirTile) {
  // The reference is taken while the cell is still outside the square, and the checks after the
  // third word need this same cell. It has to turn from transparent to white and also become the
  // node that a touch finds.
  const Ref<Grid> corner = game->gridScripts(4, 4);
  FindWords(2);
  EXPECT_EQ(corner->background->color.a, 0);
  FindWords(3);
  Child::Wait(2);
  EXPECT_EQ(corner->background->color, kWhite);
  EXPECT_EQ(Picking::NodeAt(At(4, 4)), &corner->node());
  EXPECT_EQ(game->score, 3 * game->pointsWord + game->pointsLevel);
}

TEST_F(WordSearch, ARestartLeadsToTheFirstLevel) {
  game->Restart();
  ASSERT_TRUE(Child::WaitForScene("Crosswords"));
  // The controller is looked up again because the restart has loaded another scene.
  EXPECT_EQ(Child::Find<Controller>()->nextLevel, "Crossword1");
  EXPECT_EQ(PlayLevel(), Outcome::Won);
}

TEST_F(WordSearch, BoardsThatCannotBeFilledAreRefused) {
  void (*const spoilers[])(Controller&) = {
      [](Controller& game) { game.gridImage.resize(2); },
      [](Controller& game) { game.levelGridSize.clear(); },
      [](Controller& game) { game.levelGridSize[0].side = 2; },
      [](Controller& game) { game.wordLength = 4; },
  };
  // Each setting is spoiled on a fresh scene before its first frame. Exactly one error that names
  // the scene is expected each time.
  for (const auto spoil : spoilers) {
    Reload();
    spoil(*game);
    Child::Wait(1);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Crossword2")));
  }
}

INSTANTIATE_TEST_SUITE_P(Crossword, DamagedData, EveryDamageOf({{"Crossword1", kPicturesFile}}),
                         DamagedDataName);

}  // namespace
}  // namespace Crosswords
