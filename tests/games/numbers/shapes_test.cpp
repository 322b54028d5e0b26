/*
 * Plays the shapes levels by dragging shapes onto holes, where the shape and hole of one index
 * belong together. The tests check wrong holes, drags on a solved board, the growth of a level and
 * the tutorial, mostly through the recorded answers.
 */
#include <set>

#include "games/numbers/play.h"
#include "games/numbers/shapes/controller.h"

namespace Geometria {
namespace {

using testing::ElementsAre;

class ShapesPlay : public NumberGameTest<Controller> {
 protected:
  Node& Shape(int index) const { return *game->formas[index]; }
  Node& Hole(int index) const { return *game->siluetas[index]; }

  void FillFrom(int first) {
    for (int i = first; i < std::ssize(game->formas); ++i) Drag(Shape(i), Hole(i));
  }
};

TEST_F(ShapesPlay, AShapeFliesBackFromAWrongHoleAndTheRoundGoesOn) {
  Open("Shapes1");
  const Vec3 home = Shape(0).Position();
  Drag(Shape(0), Hole(1));
  Settle();
  EXPECT_TRUE(IsAt(Shape(0), home));
  EXPECT_EQ(Shape(0).LocalScale().x, 1);

  Drag(Shape(0), Hole(0));
  // A shape that sits in its own hole can no longer be dragged away, as its position shows below.
  Drag(Shape(0), kNowhere);
  FillFrom(1);
  EXPECT_TRUE(IsAt(Shape(0), Hole(0).Position()));
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ShapesPlay, PlayingWithASolvedBoardNeitherWinsAgainNorSpoilsTheNext) {
  Open("Shapes1");
  FillFrom(0);
  // Taking a shape of the solved board out and putting it back must not win a second time, which
  // would bring currentLevel to 2.
  Hold(Shape(3), kNowhere);
  Child::MoveTo(ScreenPoint(Hole(3)));
  Child::Lift();
  EXPECT_EQ(game->currentLevel, 1);

  // The finger holds this shape while the next round begins. Letting go over hole 1 must not add a
  // wrong answer there.
  Hold(Shape(0), kNowhere);
  AwaitRound();
  Child::MoveTo(ScreenPoint(Hole(1)));
  Child::Lift();
  FillFrom(0);
  EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(ShapesPlay, AGrowingLevelStopsAtSixShapesAndTurnsThemFromFive) {
  Open("Shapes2");
  game->iterations = 5;
  for (const int count : {3, 4, 5, 6, 6}) {
    AwaitRound();
    std::set<std::string> kinds;
    for (int i = 0; i < std::ssize(game->formas); ++i) {
      kinds.insert(Shape(i).name);
      EXPECT_EQ(Shape(i).Angle(), Hole(i).Angle());
      EXPECT_EQ(Shape(i).Angle() != 0, count >= 5);
    }
    // Names go into a set, so a repeated shape would make it smaller than the count.
    EXPECT_EQ(std::ssize(kinds), count);
    FillFrom(0);
  }
  EXPECT_TRUE(game->victory);
}

TEST_F(ShapesPlay, TheTutorialShowsEveryShape) {
  Open("Shapes0");
  for (const int shape : {1, 2, 0}) {
    EXPECT_TRUE(HandIsOn(Shape(shape))) << shape;
    Drag(Shape(shape), Hole(shape));
  }
  EXPECT_FALSE(HandShows());
}

}  // namespace
}  // namespace Geometria
