/*
 * Tests a game in which a finger draws lines between pairs of fruit. Boards are written as
 * pictures with a cell at every second character: a letter is a fruit, a digit a burrow, # a hole
 * and a dot a free cell, while | and - between cells are walls. FFLevel::Parse turns a picture
 * into a level, which is handed straight to Routes, ReadBoards or BoardFault. The FlowPlay and
 * FlowAlone tests instead run whole scenes with simulated touches and read the Controller's state,
 * so there the order of strokes and waits matters.
 */
#include <gmock/gmock.h>

#include <random>

#include "games/damaged_data.h"
#include "games/paths/flow/boards.h"
#include "games/paths/flow/border.h"
#include "games/paths/flow/controller.h"
#include "games/paths/flow/debuger.h"
#include "games/paths/flow/templates.h"
#include "platform/render/screen.h"
#include "platform/storage/assets.h"
#include "playtest/child.h"

namespace Flow {
namespace {

using Cells = std::vector<GridCell>;
using Picture = std::vector<std::string>;

TEST(FlowRoutes, AQuickFingerIsFollowedOnlyAlongAShortFreeWay) {
  const struct {
    const char* why;
    Picture picture;
    GridCell target;
    Cells way;
  } cases[] = {
      {"a diagonal begins along the row", {"A . .", ". . A"}, {1, 1}, {{0, 1}, {1, 1}}},
      {"but goes round a wall", {"A . .", "  -  ", ". . A"}, {1, 1}, {{1, 0}, {1, 1}}},
      {"three cells are too far", {"A . . . A"}, {0, 3}, {}},
      {"not over a hole", {"A # . A"}, {0, 2}, {}},
      {"not through a wall", {"A|. . A"}, {0, 1}, {}},
      {"not onto or over other fruit", {"A B . A B"}, {0, 2}, {}},
      {"onto its own other end", {"A . A"}, {0, 2}, {{0, 1}, {0, 2}}},
  };
  for (const auto& [why, picture, target, way] : cases) {
    Routes routes(FFLevel::Parse(why, picture));
    routes.Append(0, {0, 0});
    EXPECT_EQ(routes.FindWay(0, target, 2), way) << why;
  }
}

TEST(FlowBoards, BrokenRulesAreFoundAndMissingWallsAreNone) {
  // In turn: no rows, a fruit without a partner, three of a kind, letters that do not begin at A,
  // a burrow without a twin, an unknown sign and a byte outside ASCII.
  for (const Picture& picture :
       {Picture{}, {"A . ."}, {"A A A"}, {"B . B"}, {"A 1 A"}, {"A ! A"}, {"A \xE9 A"}}) {
    EXPECT_TRUE(FFLevel::Parse("", picture).Fault()) << testing::PrintToString(picture);
  }
  FFLevel level = FFLevel::Parse("", {"A|. A"});
  // Empty wall arrays must read as no walls. The corner cell of this one-row board then has three
  // border sides, top, left and bottom, because its right side opens on a neighbour.
  level.walls_right = level.walls_bottom = {};
  EXPECT_FALSE(level.Fault());
  EXPECT_FALSE(level.IsWalledOff({0, 0}, {0, 1}));
  EXPECT_EQ(BorderOf(level, {0, 0}).size(), 3u);
}

TEST(FlowBoards, AFileThatCannotGiveEveryBoardOfALevelIsRefusedWithTheReason) {
  constexpr const char* kNames[]{"One", "Two"};
  // Both names must have a board. A name outside kNames, such as "Three", is passed over even when
  // its list is empty.
  const auto read = [&](const std::optional<std::string>& text) {
    return ReadBoards(LevelFile::Parse(text), kNames, /*fruitKinds=*/2);
  };
  const BoardList good = read(R"({"One": ["A . A"], "Two": ["A B", "A B"], "Three": []})");
  EXPECT_EQ(good.fault, "");
  ASSERT_EQ(good.boards.size(), 2u);
  EXPECT_EQ(good.boards[1]->total_paths, 2);

  // Eight cells are the most that a row may have: the first row is accepted at the end of this
  // test, and one cell more is refused.
  const std::string eightCells = "A . . . . . . A", nineCells = eightCells + " .";
  const struct {
    std::optional<std::string> file;
    const char* fault;
  } kCases[]{
      {std::nullopt, "is missing"},
      {R"({"One": ["A)", "is damaged"},
      {"{}", "has no board \"One\""},
      {R"({"One": ["A . A"], "Two": "A . A"})", "has no board \"Two\""},
      {R"({"One": ["A . A", 7], "Two": ["A . A"]})",
       "\"One\" that cannot be played: a row is no text"},
      {R"({"One": [], "Two": ["A . A"]})", "\"One\" that cannot be played: it has no path"},
      {R"({"One": ["A B C", "A B C"], "Two": ["A . A"]})", "more paths than there is fruit"},
      {R"({"One": ["A B", "B A"], "Two": ["A . A"]})", "no lines can join all its pairs"},
      {R"({"One": ["A . # . A"], "Two": ["A|A"]})", "\"One\" that cannot be played: no lines"},
      {R"({"One": ["A 1 # 1 A"], "Two": ["A|A"]})", "\"Two\" that cannot be played: no lines"},
      {fmt::format(R"({{"One": ["{}"], "Two": ["A . A"]}})", nineCells), "more than 8 rows"},
      {fmt::format(R"({{"One": ["{}"], "Two": ["A . A"]}})", std::string(100'000, '.')),
       "far too large"},
  };
  for (const auto& [text, fault] : kCases) {
    EXPECT_THAT(read(text).fault, testing::HasSubstr(fault)) << text.value_or("(missing)");
  }
  EXPECT_EQ(read(fmt::format(R"({{"One": ["{}"], "Two": ["A . A"]}})", eightCells)).fault, "");
}

/// Pairs of fruit on a square board, each in a corner or along the top row and the right column,
/// and nothing else.
Picture Square(int side, const std::vector<std::pair<GridCell, GridCell>>& pairs) {
  // A row of n cells takes 2n - 1 characters, since a place for a wall lies between neighbours:
  // column 3 of an 8 x 8 board is at index 6 of 15 characters.
  Picture picture(side, std::string(2 * side - 1, ' '));
  for (int row = 0; row < side; ++row) {
    for (int col = 0; col < side; ++col) picture[row][2 * col] = '.';
  }
  for (int pair = 0; pair < std::ssize(pairs); ++pair) {
    for (const GridCell end : {pairs[pair].first, pairs[pair].second}) {
      picture[end.First][2 * end.Second] = static_cast<char>('A' + pair);
    }
  }
  return picture;
}

/// A in two opposite corners and B in the other two: the lines must cross.
Picture Crossing(int side) {
  const int last = side - 1;
  return Square(side, {{{0, 0}, {last, last}}, {{0, last}, {last, 0}}});
}

/// Seven pairs round one corner, each inside the one before: (0, k) and (7 - k, 7).
Picture Nested() {
  std::vector<std::pair<GridCell, GridCell>> pairs;
  // Line k can run down column k to row 7 - k and then right to column 7, so the seven lines nest
  // without sharing a cell. For k = 6 that is (0, 6), (1, 6), (1, 7).
  for (int k = 0; k < 7; ++k) pairs.push_back({{0, k}, {7 - k, 7}});
  return Square(8, pairs);
}

/// A board of 8 x 8 cells with one to three burrows that can be won, as it is made by drawing its
/// lines first: each walks at random from a free cell, going on from the twin of any burrow it
/// steps into, and its two ends become a pair.
Picture DrawnFirst(uint32_t seed) {
  constexpr int kSide = 8, kMostPairs = 5, kLongestWalk = 20;
  std::mt19937 random(seed);
  // mt19937 yields the same numbers on every platform, and a plain remainder keeps it so, whereas
  // the results of a standard distribution may differ between libraries. A seed therefore names
  // the same board everywhere.
  const auto below = [&random](int count) { return static_cast<int>(random() % count); };
  Picture picture = Square(kSide, {});
  const auto mark = [&picture](GridCell cell) -> char& {
    return picture[cell.First][2 * cell.Second];
  };
  Array2d<GridCell> twins(kSide, kSide, {-1, -1});
  Array2d<bool> used(kSide, kSide, false);
  const auto isBurrow = [&twins](GridCell cell) { return twins[cell].First >= 0; };
  const auto freeCell = [&] {
    for (;;) {
      const GridCell cell{below(kSide), below(kSide)};
      if (mark(cell) == '.' && !used[cell] && !isBurrow(cell)) return cell;
    }
  };

  for (int burrow = 1 + below(3); burrow > 0; --burrow) {
    const GridCell first = freeCell();
    // The mark must be set before the second draw: twins is filled in later, so until then only
    // the digit keeps freeCell from giving the same cell twice.
    mark(first) = static_cast<char>('0' + burrow);
    const GridCell second = freeCell();
    mark(second) = static_cast<char>('0' + burrow);
    twins[first] = second;
    twins[second] = first;
  }
  char pair = 'A';
  for (int walks = 2 + below(kMostPairs - 1); walks > 0; --walks) {
    std::vector<GridCell> walk{freeCell()};
    used[walk[0]] = true;
    for (int step = below(kLongestWalk); step >= 0; --step) {
      std::vector<GridCell> ways;
      for (const GridCell way : {kRight, kDown, kLeft, kUp}) {
        const GridCell to = walk.back() + way;
        // The next cell must be on the board and unused; a burrow also needs an unused twin, since
        // stepping in takes both cells at once.
        if (used.Contains(to) && !used[to] && !(isBurrow(to) && used[twins[to]])) {
          ways.push_back(to);
        }
      }
      if (ways.empty()) break;
      walk.push_back(ways[below(ways.size())]);
      if (isBurrow(walk.back())) walk.push_back(twins[walk.back()]);
      for (const GridCell cell : walk) used[cell] = true;
    }
    // A line may not end in a burrow, so it ends before the last one it went through.
    while (isBurrow(walk.back())) {
      // Both halves of the burrow are freed for later walks. The loop ends at the first cell of
      // the walk at the latest, because freeCell never gives a burrow.
      used[walk.back()] = false;
      walk.pop_back();
    }
    // A walk of one cell has no second end. It uses up no letter, so the pairs stay A, B, C
    // without a gap, which would be a fault; its cell remains used and later walks go round it.
    if (walk.size() < 2) continue;
    mark(walk.front()) = mark(walk.back()) = pair++;
  }
  return picture;
}

// The walks of a drawn board share no cell, so they are themselves a solution, and BoardFault has
// to find one too.
TEST(FlowProof, ABoardWithBurrowsThatCanBeWonIsTaken) {
  EXPECT_EQ(BoardFault(FFLevel::Parse("three pairs and a burrow",
                                      {"C . . . A . . .", "B . . . . . . .", ". . . . A . 0 .",
                                       ". C . . . . . .", ". . . . . . . .", ". . . B . . . .",
                                       ". . . . . . . .", ". . 0 . . . . ."}),
                       kFruitKinds),
            std::nullopt);
  // The later seeds make tangles that take many ways to prove from some sides.
  for (const uint32_t seed :
       {20u,    22u,    28u,    33u,    76u,    80u,    83u,    90u,    98u,
        100u,   107u,   152u,   402u,   1349u,  2548u,  18640u, 21777u, 21926u,
        43887u, 51991u, 55094u, 63542u, 79898u, 84501u, 97046u}) {
    const Picture picture = DrawnFirst(seed);
    EXPECT_EQ(BoardFault(FFLevel::Parse("drawn first", picture), kFruitKinds), std::nullopt)
        << "seed " << seed << testing::PrintToString(picture);
  }
}

TEST(FlowProof, ABoardIsTakenOnlyWhenLinesCanJoinEveryPairAsTheChildDrawsThem) {
  constexpr char kNoLines[] = "no lines can join all its pairs";
  const struct {
    const char* why;
    Picture picture;
    const char* fault;
  } kCases[]{
      {"crossing at 4 x 4", Crossing(4), kNoLines},
      {"crossing at 6 x 6", Crossing(6), kNoLines},
      {"crossing at 7 x 7", Crossing(7), kNoLines},
      {"crossing at 8 x 8", Crossing(8), kNoLines},
      {"seven nested pairs", Nested(), nullptr},
      {"burrows far apart, on a board that is mostly free",
       {"B A . . . . . B", ". 1 . . C . . .", ". . . . . . C .", ".|. . . A 2 . .",
        ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . 2 . . 1"},
       nullptr},
      {"a burrow lets them cross",
       {"A . . . . B", ". 1 . . . .", ". . . . . .", ". . . . . .", ". . . . 1 .", "B . . . . A"},
       nullptr},
      {"cells may be left over, even one with one way in", {"A . A", "# . #", ". . ."}, nullptr},
      {"a burrow is no plain cell: a line that enters it comes out of its twin",
       {"A 1 A", "B 1 B"},
       kNoLines},
      {"a burrow may be left alone", {"A . A", "1 # 1"}, nullptr},
      {"a burrow leads both ways", {"2 A # 2", "1 .|A #", ".|1 . .", ". . # ."}, nullptr},
      {"hedges part cells", {"A . .", "- - -", "A . ."}, kNoLines},
      {"a line may not pass fruit", {"A B A", ". . .", ". B ."}, kNoLines},
  };
  for (const auto& [why, picture, fault] : kCases) {
    const std::optional<std::string> found =
        BoardFault(FFLevel::Parse(why, picture), /*fruitKinds=*/7);
    EXPECT_EQ(found, fault ? std::optional<std::string>(fault) : std::nullopt) << why;
  }
}

TEST(FlowProof, EveryShippedBoardIsProved) {
  const LevelFile file = LevelFile::Read(kBoardsFile);
  ASSERT_EQ(file.fault, "");
  // Without a member the loop below would check nothing and the test would pass.
  ASSERT_FALSE(file.json.Members().empty());
  for (const auto& [name, rows] : file.json.Members()) {
    std::vector<std::string> picture;
    for (const Json& row : rows.Items()) picture.push_back(row.AsString());
    EXPECT_EQ(BoardFault(FFLevel::Parse(name, picture), kFruitKinds), std::nullopt) << name;
  }
}

// Open loads a scene and waits until it takes input, SolveInto brings up a board of the test's
// own, and Draw makes one stroke. A test that calls Child::Open itself has to set `game` as well.
class FlowPlay : public testing::Test {
 protected:
  void Open(const std::string& scene) {
    Child::Open(scene);
    game = Child::Find<Controller>();
    AwaitBoard();
  }

  void AwaitBoard() {
    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    ASSERT_TRUE(Child::WaitUntil([this] { return !game->IsBlocked(); }));
  }

  /// Solves the first board of the first level, so that `picture` is the next.
  void SolveInto(const Picture& picture) {
    Open("Flow0");
    // The board is replaced before the first one is won, so that the game finds it when it goes on
    // to level 1. The call returns right after the winning stroke, so callers still have to await
    // the new board.
    game->levels[1] = std::make_shared<FFLevel>(FFLevel::Parse("Test board", picture));
    Draw({{0, 0}, {0, 3}});
  }

  void Draw(const Cells& corners, float secondsEach = 0.2f) {
    Child::Press(game->ScreenPointOf(corners[0]));
    // The first move goes to the cell that is already pressed, so a single corner makes a tap held
    // for secondsEach.
    for (const GridCell cell : corners) Child::MoveTo(game->ScreenPointOf(cell), secondsEach);
    Child::Lift();
  }

  const Cells& Drawn(int path) const { return game->GetRoutes().Paths()[path].cells; }
  bool HandShows() const { return game->hand->node().IsActiveInScene(); }

  Ref<Controller> game;
};

TEST_F(FlowPlay, LinesAreBlockedCutResumedAndErased) {
  Open("Flow1");
  Child::Wait(2);
  EXPECT_TRUE(HandShows());
  Draw({{2, 0}, {2, 4}});
  EXPECT_TRUE(HandShows()) << "the second gesture shows how to make room";
  Draw({{1, 2}, {3, 2}});
  EXPECT_EQ(Drawn(1), Cells{}) << "it cannot cross, and a lone end is no path";

  Draw({{2, 1}, {0, 1}, {0, 3}, {0, 2}});
  EXPECT_EQ(Drawn(0), (Cells{{2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}}));
  Draw({{1, 2}, {3, 2}});
  EXPECT_FALSE(HandShows());
  // A tap on the line's other fruit, which the line no longer reaches, erases all of it.
  Draw({{2, 4}});
  EXPECT_EQ(Drawn(0), Cells{});
  EXPECT_EQ(game->GetRoutes().PathAt({0, 1}), Routes::kFree);
}

TEST_F(FlowPlay, APortalIsAnExitOnlyAfterItsOwnTwin) {
  SolveInto({"A 1 # 1 2 # 2 A"});
  AwaitBoard();
  // Entering the burrow at column 1 brings the line out at column 3; the second stroke enters at
  // column 4 and comes out at column 6. Pressing column 4 later cuts the line back to column 3,
  // the exit before it.
  Draw({{0, 0}, {0, 1}});
  Draw({{0, 3}, {0, 4}});
  ASSERT_EQ(Drawn(0), (Cells{{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 6}}));
  Draw({{0, 4}});
  EXPECT_EQ(Drawn(0), (Cells{{0, 0}, {0, 1}, {0, 3}})) << "a path never ends in an entrance";
}

TEST_F(FlowPlay, SolvingQuicklyCancelsTheTutorial) {
  Open("Flow0");
  Draw({{0, 0}, {0, 3}});
  // The whole ten seconds are watched, since the hand must not turn up late either.
  EXPECT_FALSE(Child::WaitUntil([this] { return HandShows(); }, 10));
  EXPECT_EQ(game->currentLevel, 1);
}

TEST_F(FlowPlay, SolvingQuicklyStillShowsTheBurrowsBeforeTheBoardGoes) {
  Open("Flow3");  // Its first board teaches the burrows.
  const std::vector<Portal*> burrows = game->GridParent()->GetAllInChildren<Portal>();
  ASSERT_EQ(burrows.size(), 2u);
  const auto out = [&] {
    return std::ranges::all_of(burrows, [](Portal* burrow) {
      return burrow->sprite_frame->node().IsActiveInScene() && burrow->animator->State() != "Hide";
    });
  };
  constexpr float kQuickFinger = 0.05f;
  Draw({{0, 0}, {0, 2}, {0, 3}}, kQuickFinger);
  Draw({{3, 3}, {3, 1}, {3, 0}}, kQuickFinger);
  ASSERT_TRUE(game->IsBlocked()) << "solved";
  EXPECT_FALSE(out()) << "solved before the burrows came out";
  ASSERT_TRUE(Child::WaitUntil(out, 2));
  for (const Point* fruit : game->GridParent()->GetAllInChildren<Point>()) {
    EXPECT_NE(fruit->animator->State(), "Hide") << "they come out before the board is taken down";
  }
  EXPECT_FALSE(Child::WaitUntil([this] { return HandShows(); }, 10));
  EXPECT_EQ(game->currentLevel, 1);
}

TEST_F(FlowPlay, SolvingQuicklyTakesABoardWithoutBurrowsDownAtOnce) {
  Open("Flow0");
  // Taken before the winning stroke, so that the check follows the fruit of this board and not of
  // the next.
  const std::vector<Point*> fruit = game->GridParent()->GetAllInChildren<Point>();
  Draw({{0, 0}, {0, 3}}, 0.05f);
  ASSERT_TRUE(game->IsBlocked()) << "solved";
  EXPECT_TRUE(Child::WaitUntil(
      [&] {
        return std::ranges::all_of(fruit,
                                   [](Point* one) { return one->animator->State() == "Hide"; });
      },
      0.5f))
      << "nothing is left to come out";
}

TEST(FlowLevels, ABoardThatCanNeverBeWonRefusesItsLevelBeforeTheFirstRound) {
  std::string boards = *Assets::Read(kBoardsFile);
  const std::string last = R"("Everything": [)";
  // Gives this name the rows of a 6 x 6 board with crossing pairs and moves its former rows to the
  // extra name "Old", which keeps the JSON well formed. If the name is not found to the letter,
  // find gives npos and replace throws, so the test cannot pass on an unchanged file.
  boards.replace(boards.find(last), last.size(),
                 last + R"("A . . . . B", ". . . . . .",)" + R"(". . . . . .", ". . . . . .",)" +
                     R"(". . . . . .", "B . . . . A"], "Old": [)");
  ExpectRefused({"Flow4", kBoardsFile}, boards);
}

TEST_F(FlowPlay, TheCharacterEnlargesTheBoardAndEndsItsTutorial) {
  Open("Flow4");
  Child::Wait(2);
  const float scale = game->GridParent()->LocalScale().x;
  Child::Tap(game->hand->node().Position().xy());
  Child::Wait(0.3f);
  EXPECT_GT(game->GridParent()->LocalScale().x, scale);
  EXPECT_FALSE(HandShows());
}

TEST_F(FlowPlay, EveryFruitOfAnEnlargedBoardIsClearOfTheBackButtonAtFourByThree) {
  Child::Open("Flow4", {.screen = {1024, 768}});
  game = Child::Find<Controller>();
  AwaitBoard();
  Child::Wait(2);
  Child::Tap(game->hand->node().Position().xy());
  Child::Wait(0.3f);

  // Each fruit's square is pressed where it comes nearest to the button.
  const Vec2 button = ScreenPoint(*Scenes::Find("Back"));
  const float pixelsPerUnit = Screen::Height() / (2 * game->cam->orthographicSize);
  // Half a cell is one unit before scaling; 0.9 keeps the press just inside the fruit's square.
  const Vec2 reach = Vec2{0.9f, 0.9f} * game->GridParent()->LocalScale().x * pixelsPerUnit;
  for (int number = 0; number < std::ssize(game->GetRoutes().Paths()); ++number) {
    const Routes::Path& path = game->GetRoutes().Paths()[number];
    for (const GridCell end : {path.p1, path.p2}) {
      const Vec2 middle = game->ScreenPointOf(end);
      // Clamping the button's place to the square gives the square's nearest point: with a middle
      // at x 200, a reach of 80 and the button at x 50, that is x 120.
      Child::Press({std::clamp(button.x, middle.x - reach.x, middle.x + reach.x),
                    std::clamp(button.y, middle.y - reach.y, middle.y + reach.y)});
      EXPECT_EQ(game->ClickedPath(), number) << end.First << ", " << end.Second;
      Child::Lift();
    }
  }
}

/// Moves Momo away, on the given board at that screen, and returns the board's scale alone.
class FlowAlone : public FlowPlay {
 protected:
  float Enlarge(const Picture& picture, Vec2 screen) {
    Child::Open("Flow0", {.screen = screen});
    game = Child::Find<Controller>();
    AwaitBoard();
    game->levels[1] = std::make_shared<FFLevel>(FFLevel::Parse("Test board", picture));
    Draw({{0, 0}, {0, 3}});
    AwaitBoard();
    Child::Wait(2);
    const float before = game->GridParent()->LocalScale().x;
    Child::Tap(game->cam->WorldToScreen(game->spineClick->node().LocalToWorld({0, 1.4f})));
    Child::Wait(1);
    EXPECT_GT(game->GridParent()->LocalScale().x, before);
    return game->GridParent()->LocalScale().x;
  }

  float PixelsPerUnit() const { return Screen::Height() / (2 * game->cam->orthographicSize); }
};

TEST_F(FlowAlone, ATallBoardKeepsItsWholeHedgeOnScreen) {
  const Picture tall{"A . . B", ". . . .", ". . . .", ". . . .", "A . . B"};
  const float scale = Enlarge(tall, kDesignSize);
  const float hedge = 1.4f * scale * PixelsPerUnit();  // Half a cell and the hedge beyond it.
  // Screen y grows upwards, so the hedge above row 0 is checked against the screen's height and
  // the one below row 4 against zero.
  EXPECT_LE(game->ScreenPointOf({0, 0}).y + hedge, Screen::Height());
  EXPECT_GE(game->ScreenPointOf({4, 0}).y - hedge, 0);
}

TEST_F(FlowAlone, AWideScreenDoesNotBlowUpAFlatBoard) {
  const float scale = Enlarge({"A . . A", "B . . B"}, {2400, 1080});
  // A cell is two units wide. The screen's height cancels out with the one in PixelsPerUnit, so
  // the result can be compared across screens.
  const float cellInDesignPixels = 2 * scale * PixelsPerUnit() * kDesignSize.y / Screen::Height();
  EXPECT_LE(cellInDesignPixels, 235);
}

TEST_F(FlowPlay, TheDebugOverlaySkipsHoles) {
  SolveInto({"A . A", ". # ."});
  AwaitBoard();
  Node& overlay = Spawn(Node::Make("Overlay"));
  overlay.Add<Debuger>().controller = game;
  Child::Wait(0.1f);
  const std::vector<Image*> squares = overlay.GetAllInChildren<Image>();
  // Six cells less the hole leave five squares. The first, under fruit A, has its line's colour
  // though nothing is drawn yet.
  ASSERT_EQ(squares.size(), 5u);
  EXPECT_EQ(squares[0]->color, game->line_colors[0]);
  EXPECT_EQ(squares[1]->color, kWhite);
}

}  // namespace
}  // namespace Flow
