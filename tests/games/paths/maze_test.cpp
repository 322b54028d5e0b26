/*
 * Tests a game in which swipes lead a figure through a maze to its goal. The MazePlay tests open a
 * scene or enter a small hand-made maze, swipe with simulated touches and then look at the
 * controller's cell, level and trail. The MazeFiles test hands level data to Controller::FaultOf
 * without opening a scene, and the MazeEditor tests draw, save and load mazes in a temporary
 * folder. Gestures need time to take effect, so waits or frames come between them.
 */
#include <gmock/gmock.h>

#include <regex>

#include "games/paths/maze/controller.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "playtest/child.h"

namespace Maze {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 kMiddle = kDesignSize / 2;
constexpr Vec2 kRight{150, 0}, kLeft{-150, 0}, kUp{0, 150}, kDown{0, -150};

/// Without any wall, not even a border; the goal is in the upper right corner.
Maze Field(int width, int height) {
  Maze maze(width, height);
  // The constructor sets every wall, so inverting both arrays clears them all, the border
  // included.
  maze.horizontals.flip();
  maze.verticals.flip();
  maze.endX = width - 1;
  maze.endY = height - 1;
  return maze;
}

Controller& OpenGame(const std::string& scene, const Child::Setup& setup = {}) {
  Child::Open(scene, setup);
  return *Child::Find<Controller>();
}

Controller& Play(const Maze& maze, const Child::Setup& setup = {}) {
  Controller& game = OpenGame("Maze0", setup);
  game.Enter(std::make_shared<Maze>(maze));
  return game;
}

void Swipe(std::initializer_list<Vec2> offsets) {
  for (const Vec2 offset : offsets) {
    Child::Drag(kMiddle, kMiddle + offset);
    Child::Wait(1.5f);
  }
}

TEST(MazePlay, TheTrailForgetsStepsTakenBackAndLoops) {
  const Controller& game = Play(Field(4, 4));
  const auto at = [&](int x, int y) { return CellCenter(game.CurrentMaze(), x, y); };
  // Every cell of an open field is a fork, so a swipe goes one cell. The moves are to (1, 0), (2,
  // 0) and back to (1, 0), which takes (2, 0) off the trail.
  Swipe({kLeft, kDown, kRight, kRight, kLeft});  // The first two lead off the maze.
  EXPECT_THAT(game.trail->points, ElementsAre(at(0, 0), at(1, 0)));
  // This round trip goes over (2, 0), (2, 1) and (1, 1) back to (1, 0), where the trail is cut to
  // what it was before the loop.
  Swipe({kRight, kUp, kLeft, kDown});
  EXPECT_THAT(game.trail->points, ElementsAre(at(0, 0), at(1, 0)));
  Swipe({kUp});
  EXPECT_THAT(game.trail->points, ElementsAre(at(0, 0), at(1, 0), at(1, 1)));
}

TEST(MazePlay, TheFirstSwipeRunsToTheForkAndSendsTheHandAway) {
  const Controller& game = OpenGame("Maze0");
  Swipe({kUp});
  EXPECT_TRUE(Child::Find<Hand>()) << "a swipe into a hedge is no step";
  Swipe({kRight});
  // PlayerCell gives the row before the column: this is x = 3, y = 2.
  EXPECT_EQ(game.PlayerCell(), (GridCell{2, 3}));
  EXPECT_FALSE(Child::Find<Hand>());
}

TEST(MazePlay, ARunStopsOnTheGoal) {
  Maze corridor = Field(6, 1);
  // The goal lies in mid-corridor, where without it the run would go on to the far end at x = 5.
  corridor.endX = 2;
  const Controller& game = Play(corridor);
  Swipe({kRight});
  EXPECT_EQ(game.currentLevel, 1);
  EXPECT_EQ(game.PlayerCell(), (GridCell{0, 2}));
}

TEST(MazePlay, ALongTrailIsReeledInOnTimeOnASlowDevice) {
  Controller& game = Play(Field(10, 1), {.frameTime = 0.1f});
  game.trailAnimationDuration = 0.3f;  // Three frames for nine cells.
  Child::Drag(kMiddle, kMiddle + kRight);
  ASSERT_TRUE(Child::WaitUntil([&] { return game.currentLevel == 1; }));
  // At one cell a frame the nine cells would need 0.9 seconds, so several have to go in each frame
  // to be done in 0.3.
  Child::Wait(game.trailAnimationDuration);
  EXPECT_TRUE(game.trail->points.empty());
  ASSERT_TRUE(Child::WaitUntil([&] { return game.IsWaitingForAMove(); }));
  EXPECT_THAT(game.trail->points, ElementsAre(game.player->Position().xy()));
}

TEST(MazePlay, ASecondFingerAndASlowDragAreNoSwipes) {
  const Controller& game = Play(Field(4, 4));
  Child::Press(kMiddle + kRight);
  Input::ReportFingerDown(7, kMiddle);
  // Finger 7 moves far enough for a swipe, but only once maxSwipeTime has passed, while the first
  // finger stays where it is.
  Child::Wait(game.maxSwipeTime + 0.1f);
  Input::ReportFingerMove(7, kMiddle + kUp);
  Child::Wait(1);
  EXPECT_EQ(game.PlayerCell(), (GridCell{0, 0}));
}

TEST(MazeFiles, AFileThatCannotBePlayedIsRefusedWithTheReason) {
  const auto faultOf = [](const std::string& text) {
    return Controller::FaultOf({.json = Json::Parse(text).value_or(Json())}).value_or("");
  };
  const auto withStart = [](Maze maze, int x) {
    maze.startX = x;
    return maze;
  };
  Maze walledIn = Field(2, 1);
  walledIn.SetVertical(0, 0, true);
  EXPECT_EQ(faultOf(Field(2, 1).ToJson()), "");
  EXPECT_EQ(faultOf(Field(10, 10).ToJson()), "");
  EXPECT_EQ(Controller::FaultOf({.fault = "is missing"}), "is missing");

  const struct {
    std::string text;
    const char* fault;
  } kCases[]{
      {"{}", "no usable width and height"},
      {R"({"width": 1000000, "height": 1})", "no usable width and height"},
      {R"({"width": "2", "height": 1})", "no usable width and height"},
      {withStart(Field(2, 1), 2).ToJson(), "start or its goal is not on a cell"},
      {R"({"width": 1, "height": 1, "startX": 0, "startY": 0, "endX": 0, "endY": 0,
           "horizontals": "yes", "verticals": [true, true]})",
       "walls do not fit"},
      {Field(11, 1).ToJson(), "larger than 10 by 10"},
      {R"({"width": 2.5, "height": 1})", "no usable width and height"},
      {std::regex_replace(Field(2, 1).ToJson(), std::regex(R"("endX": 1)"), R"("endX": 1.5)"),
       "start or its goal is not on a cell"},
      {walledIn.ToJson(), "without a way from its start to its goal"},
  };
  for (const auto& [text, fault] : kCases) EXPECT_THAT(faultOf(text), HasSubstr(fault)) << text;

  // A maze must fit the view that its level frames.
  const LevelFile sixByFour{.json = *Json::Parse(Field(6, 4).ToJson())};
  EXPECT_EQ(Controller::FaultOf(sixByFour, 6, 4), std::nullopt);
  EXPECT_EQ(Controller::FaultOf(sixByFour, 4, 4), "is a maze larger than 4 by 4 cells");
  EXPECT_EQ(Controller::FaultOf(sixByFour, 6, 3), "is a maze larger than 6 by 3 cells");
}

class MazeEditor : public testing::Test {
 protected:
  // Mazes go one folder below the temporary one, so that "../outside" names a file that exists but
  // lies out of bounds. folder_ is ready here because members are built before the constructor's
  // body runs.
  MazeEditor() { Maze::SavePath() = folder_.Path() + "/mazes"; }

  static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(point); }

  static void Click(MouseButton button, Vec2 point) {
    Input::ReportMouseMove(OnScreen(point));
    // Press and release are reported in separate frames, so that the game gets to see both.
    for (const bool down : {true, false}) {
      Input::ReportMouseButton(button, down);
      Child::Frame();
    }
  }

  Files::TemporaryFolder folder_;
};

TEST_F(MazeEditor, WhatIsDrawnIsSavedAndOpenedAgain) {
  const Controller& game = OpenGame("MazeEditor");
  Maze wanted(10, 10);
  const auto at = [&](int x, int y) { return CellCenter(wanted, x, y); };
  Child::Drag(OnScreen(at(-1, 1)), OnScreen(at(1, 1)), 1);
  Child::Drag(OnScreen(at(4, 4)), OnScreen(at(4, 5)), 1);
  Child::Tap("Name");
  Input::ReportText("mine");
  Child::Frame();
  Click(MouseButton::Middle, at(2, 3));
  Click(MouseButton::Right, at(9, 8));
  // x = 10 is past the last column, so the goal stays at (9, 8).
  Click(MouseButton::Right, at(10, 8));
  EXPECT_EQ(game.player->Position().xy(), at(2, 3));
  Child::Tap("Save");

  // Vertical wall x stands to the right of cell x, and -1 is the left border, so the first drag
  // opened walls -1 and 0 of row 1. Horizontal wall y stands below cell y, so 5 is the one between
  // rows 4 and 5.
  wanted.SetVertical(-1, 1, false);
  wanted.SetVertical(0, 1, false);
  wanted.SetHorizontal(4, 5, false);
  wanted.startX = 2, wanted.startY = 3, wanted.endX = 9, wanted.endY = 8;
  Child::Drag(OnScreen(at(7, 4)), OnScreen(at(7, 5)), 1);  // Not saved.
  Child::Tap("Load");
  EXPECT_EQ(game.CurrentMaze(), wanted);

  Scenes::Load("MazeEditor", Scenes::Mode::Single);
  Child::Wait(0.1f);
  // The scene is new, so the controller has to be looked up again; it opens the maze used last
  // without being asked.
  EXPECT_EQ(Child::Find<Controller>()->CurrentMaze(), wanted);
}

TEST_F(MazeEditor, ABadNameOrFileKeepsThePresentMaze) {
  const Controller& game = OpenGame("MazeEditor");
  Maze lost(2, 2), torn(2, 2);
  lost.endX = 2;
  torn.verticals.pop_back();
  lost.Save("lost");
  torn.Save("torn");
  Files::Write(Maze::SavePath() + "/noise.json", "{\"width\": ");
  Files::Write(folder_.Path() + "/outside.json", Maze(2, 2).ToJson());

  const std::pair<const char*, const char*> cases[]{{"missing", "File <missing> not found."},
                                                    {"noise", "width and height"},
                                                    {"lost", "goal"},
                                                    {"torn", "walls"},
                                                    {"../outside", "cannot name a maze"}};
  for (const auto& [name, complaint] : cases) {
    game.mazeCreator->filenameInput->text = name;
    Child::Tap("Load");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(complaint)));
    // The present maze is 10 wide and the saved ones are 2, so the width shows that none was taken
    // in.
    EXPECT_EQ(game.CurrentMaze().width, 10) << name;
    EXPECT_FALSE(Settings::HasKey(kPreviousMazeKey)) << name;
  }

  // The name field still holds "../outside" from the last case, which therefore has to stay last.
  Child::Tap("Save");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("cannot name a maze")));
  EXPECT_EQ(Files::Read(folder_.Path() + "/outside.json"), Maze(2, 2).ToJson());
}

}  // namespace
}  // namespace Maze
