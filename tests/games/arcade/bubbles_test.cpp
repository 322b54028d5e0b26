/*
 * Plays the bubble game through simulated taps, and checks the grid geometry, the reading of board
 * files and the refusal of boards that cannot be played. BubblePlay swaps the first level for a
 * board written as text, restarts, and waits until the cannon can aim; Shoot taps a point and
 * waits again, so counts and scores are read once the shot is over. The tests of bad boards expect
 * a logged reason, an empty grid and a return to the menu.
 */
#include <gmock/gmock.h>

#include "core/manager_scenes.h"
#include "games/arcade/bubbles/controller.h"
#include "games/damaged_data.h"
#include "menu/finish/finish_screen.h"
#include "playtest/child.h"

namespace Bubbles {
namespace {

TEST(BubbleBoard, SnappingStaysOnCellsThatExist) {
  // Eight columns and nine rows. At x 7.9 the nearest column is 7 in row 0 but 6 in row 1, which
  // has seven cells; a point far below and to the left is clamped to the last row, 8, and to
  // column 0.
  const Board board(8, 9);
  EXPECT_EQ(board.GetNearestPosition({7.9f, -1.4f}), GridCell(1, 6)) << "an odd row is shorter";
  EXPECT_EQ(board.GetNearestPosition({7.9f, -0.4f}), GridCell(0, 7));
  EXPECT_EQ(board.GetNearestPosition({1, 3}), GridCell(0, 1)) << "a tie goes to the right";
  EXPECT_EQ(board.GetNearestPosition({-2, -50}), GridCell(8, 0));
}

class BubblePlay : public testing::Test {
 protected:
  void Open(const std::vector<std::string>& rows, std::vector<int> order) {
    Child::Open("Bubbles1");
    game = Child::Find<Controller>();
    game->allLevels[0] = Config::Parse("Test", rows);
    game->allLevels[0].order = std::move(order);
    // Must follow the swap, so that the board in play is built from these rows and this order.
    game->Restart();
    AwaitTurn();
  }

  void AwaitTurn() {
    // A shot may end the game, after which the cannon need not aim again, so the end counts as a
    // turn too. A failed ASSERT leaves just this helper, and the test goes on.
    ASSERT_TRUE(Child::WaitUntil([this] { return game->CanAim() || game->gameFinished; }));
  }

  void Shoot(Vec2 target) {
    Child::Tap(game->camera->WorldToScreen(target));
    AwaitTurn();
  }

  size_t Count() const { return game->GetBoard().Occupied().size(); }

  Ref<Controller> game;
};

TEST_F(BubblePlay, TwoStayThreePopAndWhatTheyHeldFalls) {
  Open({"3 . . . 0 . . .", " . . . . 1 . .", ". . . . . 2 . ."}, {0, 0});
  Shoot({-0.3f, 4});
  // The first ball makes a pair of 0s, too few to pop, so the 4 balls become 5.
  EXPECT_EQ(Count(), 5u);
  Shoot({-1.5f, 4.5f});
  // The second ball completes three 0s, which pop. The 1 hung from them and the 2 from the 1, so
  // both fall, and just the 3 stays. Popped balls give 3 points and fallen ones 5.
  EXPECT_EQ(Count(), 1u);
  EXPECT_EQ(game->score, 3 * 3 + 2 * 5);
}

TEST_F(BubblePlay, ATallBoardRisesUntilItsLowestRowsAreInViewAndComesDownAsTheyClear) {
  constexpr float kTop = 5;
  const auto board = [](int rows) {
    std::vector<std::string> lines;
    for (int row = 0; row < rows; ++row)
      lines.push_back(row % 2 ? " 1 1 1 1 1 1 1" : "0 0 0 0 0 0 0 0");
    return lines;
  };
  Open(board(7), {});
  EXPECT_FLOAT_EQ(game->bubbleParent->LocalPosition().y, kTop) << "9 rows are in view";
  for (const int rows : {8, 9}) {
    game->allLevels[0] = Config::Parse("Tall", board(rows));
    game->allLevels[0].order = {0};
    game->Restart();
    AwaitTurn();
    EXPECT_EQ(game->GetBoard().Rows(), 2 + rows);
    // The board has two rows more than the text. 8 rows thus make 10, one beyond the 9 in view,
    // and lift it by one pitch; 9 rows lift it by two.
    EXPECT_NEAR(game->bubbleParent->LocalPosition().y, kTop + Board::kRowPitch * (rows - 7), 1e-4)
        << rows;
  }
  Shoot({0, 0});
  // The 9 rows of the last round are still up. The shot joins the eight 0s of the lowest row, and
  // the 1s above keep the colour from spreading. Four rows of 8 and four of 7 stay, 60 balls.
  EXPECT_EQ(Count(), 8u * 4 + 7u * 4) << "the lowest row popped";
  EXPECT_NEAR(game->bubbleParent->LocalPosition().y, kTop + Board::kRowPitch, 1e-4)
      << "and the board came down by a row";
}

TEST_F(BubblePlay, TheBallLandsWhereTheReflectedLineEnds) {
  Open({"1 . . . . . . ."}, {0});
  const Vec2 target{3.5f, -1};
  const std::vector<Vec2> line = game->TraceAim(target);
  // Three points mean at least one bounce; a straight line would leave the reflection untested.
  ASSERT_GE(line.size(), 3u);
  // Worked out before the shot, while the grid is as the aim line saw it. The line is in world
  // space and the cells are in the space of bubbleParent, hence the conversion.
  const GridCell promised =
      game->GetBoard().GetNearestPosition(game->bubbleParent->WorldToLocal(line.back()).xy());
  Shoot(target);
  EXPECT_EQ(game->GetBoard().ColorAt(promised), 0);
}

TEST_F(BubblePlay, HurriedShotsIntoOnePileLoseOnce) {
  int ends = 0;
  Level::OnEnd.Add([&ends](Level&) { ++ends; });
  Open({"0 0 0 1 2 0 0 0"}, {3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5});
  // Taps do not wait for the cannon, unlike Shoot. The limit of 600 keeps the test finite if the
  // game never ends.
  for (int tap = 0; tap < 600 && !game->gameFinished; ++tap) {
    Child::Tap(game->camera->WorldToScreen({0, 2}));
  }
  // Leaves time for a second end to be counted.
  Child::Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Menu::FinishScreen::Instance);
  EXPECT_FALSE(Menu::FinishScreen::game_result_victory);
}

TEST(BubbleBoards, OneThatCannotBePlayedIsRefusedBeforeAnyIsBuilt) {
  const std::vector<std::string> tall(19, "0 1 . .");
  // In turn: digits past the last colour (5 is played above, 6 is refused here), orders with a
  // number that is no colour, a letter, a board without balls, one too narrow, one too wide and
  // one too tall.
  const struct {
    std::vector<std::string> rows;
    std::vector<int> order;
  } kCases[]{
      {{"0 1 7 ."}, {}},           {{"0 1 6 ."}, {}}, {{"0 1 . ."}, {0, 9}}, {{"0 1 . ."}, {-1}},
      {{"0 1 . ."}, {kUnknown}},   {{"0 1 x ."}, {}}, {{". . . ."}, {}},     {{"0"}, {}},
      {{"0 0 0 0 0 0 0 0 0"}, {}}, {tall, {}}};
  Child::Open("Bubbles1");
  for (const auto& [rows, order] : kCases) {
    ManagerScenes::LoadScene("Bubbles2");
    Scenes::RunPendingOperations();
    const Ref game = Child::Find<Controller>();
    // Swapped after the scene is loaded but before its first frame, so the controller starts with
    // the spoilt board.
    game->allLevels.back() = Config::Parse("Spoilt", rows);
    game->allLevels.back().order = order;
    Child::Frame();
    EXPECT_TRUE(game->GetBoard().Occupied().empty()) << rows[0];
    EXPECT_FALSE(Child::Find<Bubble>()) << "no ball in the cannon";
    EXPECT_TRUE(Child::WaitForScene("Menu")) << rows[0];
    // Demands exactly one error in each round, which works in a loop because TakeErrors empties
    // the log.
    EXPECT_THAT(Log::TakeErrors(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"Spoilt\""),
                                                    testing::HasSubstr(kBoardsFile))))
        << rows[0];
  }
}

TEST(BubbleBoards, TheFileGivesTheBoardsOfTheLevelOrWhyItCannot) {
  constexpr const char* kNames[]{"A", "B"};
  const auto read = [&](const char* text) { return ReadBoards(LevelFile::Parse(text), kNames); };
  const BoardBook book = read(
      R"({"B": {"rows": ["2 ."]}, "A": {"rows": ["0 1", ""], "order": [1, 0.0, 1.5, "0", -1]}})");
  ASSERT_EQ(book.fault, "");
  ASSERT_EQ(book.boards.size(), 2u);
  // B comes first in the text, but the boards follow the order of kNames.
  EXPECT_EQ(book.boards[0].Name, "A");
  // 0.0 is the whole number 0, while 1.5 and the string "0" become kUnknown. -1 is read as it
  // stands; the test above shows it refused when the level starts.
  EXPECT_EQ(book.boards[0].order, (std::vector{1, 0, kUnknown, kUnknown, -1}))
      << "what is no whole number is no colour";
  EXPECT_EQ(book.boards[1].grid(0, 0), 2);
  EXPECT_EQ(read(R"({"A": {"rows": [3]}, "B": {"rows": ["0"]}})").boards[0].grid(0, 0), kUnknown);

  for (const auto& [text, fault] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"A": {"rows": ["0"]}})", "has no board \"B\""},
           {R"({"A": {"rows": ["0"]}, "B": {"rows": []}})", "has no board \"B\""},
           {R"({"A": {"rows": "0"}, "B": {"rows": ["0"]}})", "has no board \"A\""},
           {"[]", "has no board \"A\""},
           {"{", "is damaged"}}) {
    // One bad board empties the whole book, even if the other is good.
    const BoardBook refused = read(text);
    EXPECT_EQ(refused.fault, fault) << text;
    EXPECT_TRUE(refused.boards.empty()) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Bubbles, DamagedData, EveryDamageOf({{"Bubbles0", kBoardsFile}}),
                         DamagedDataName);

}  // namespace
}  // namespace Bubbles
