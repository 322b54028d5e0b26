/*
 * Plays the dots levels with press, move and lift, and checks the drawings' data. The game tests
 * share a fixture that holds the controller and its current drawing, and look at the lines that
 * strokes leave behind. The data tests measure the dots against their pictures and feed faulty
 * lists to FaultOfDots. The last test refuses a level while its scene loads and follows it back to
 * the menu.
 */
#include <gmock/gmock.h>

#include "core/manager_sound.h"
#include "games/paths/dots/controller.h"
#include "games/paths/dots/scene.h"
#include "platform/storage/json.h"
#include "playtest/child.h"

namespace Dots {
namespace {

class DotsGame : public testing::Test {
 protected:
  void SetUp() override {
    Child::Open("Dots0");
    game = Controller::instance;
    drawing = game->current_drawing_s;
  }

  // A dot's number is its child index under the drawing, counted from 1.
  Dot& DotNumber(int number) { return *drawing->node().Child(number).Get<Dot>(); }
  Vec2 At(int number) { return ScreenPoint(DotNumber(number).node()); }
  size_t LinesShown() { return drawing->node().GetAllInChildren<LineRenderer>().size(); }

  // The list must not be empty, as its first dot takes the press.
  void Stroke(const std::vector<int>& numbers) {
    Child::Press(At(numbers.front()));
    for (const int number : numbers) Child::MoveTo(At(number));
    Child::Lift();
  }

  Ref<Controller> game;
  Ref<Drawing> drawing;
};

TEST_F(DotsGame, OnlyTheNextDotIsJoinedAndLiftingKeepsWhatWas) {
  Child::Press(At(4));
  Child::MoveTo(At(3));
  EXPECT_TRUE(drawing->lines.empty());
  // The press was on dot 4, yet the line being drawn starts at dot 1, the next in turn, and its
  // other end follows the finger.
  EXPECT_EQ(drawing->aliveLine->points[0], DotNumber(1).LocalPosition());
  EXPECT_LT(Distance(drawing->aliveLine->points[1], DotNumber(3).LocalPosition()), 0.01f);

  // Passing dot 2 joins it to dot 1; dot 4 is out of turn after that, so a single line remains
  // when the finger lifts.
  Child::MoveTo(At(2));
  Child::MoveTo(At(4));
  Child::Lift();
  Child::Wait(0.5f);
  EXPECT_EQ(LinesShown(), 1u);
  EXPECT_FALSE(DotNumber(1).Text);
  EXPECT_EQ(DotNumber(2).Text->text, "2");

  Stroke({1, 3});
  EXPECT_EQ(LinesShown(), 1u) << "a dot that was left takes no press";
  Stroke({2, 3});
  EXPECT_EQ(LinesShown(), 2u);
}

TEST_F(DotsGame, TheLastDotClosesTheOutlineAndThePictureIsNamed) {
  const Ref<Hand> hand = game->hand;
  EXPECT_TRUE(Child::WaitUntil([&] { return hand->node().IsActiveSelf(); }, 4));
  EXPECT_FALSE(drawing->image->node().IsActiveSelf());

  Stroke({1, 2, 3, 4});
  // Three lines join the four dots, and the fourth leads from the last back to the first.
  ASSERT_EQ(LinesShown(), 4u);
  EXPECT_EQ(drawing->lines.back()->points[1], DotNumber(1).LocalPosition());
  Child::Wait(1.1f);
  EXPECT_EQ(drawing->node().ChildCount(), 1);
  EXPECT_EQ(drawing->image->color, kWhite);

  // Counted before the wait, so that the one narration added on the way to the next level can be
  // told from earlier ones.
  const size_t spoken = ManagerSound::NarrationsL.size();
  ASSERT_TRUE(Child::WaitUntil([&] { return game->currentLevel == 1; }, 2.1f));
  EXPECT_EQ(ManagerSound::NarrationsL.size(), spoken + 1);
  EXPECT_FALSE(hand);
  EXPECT_TRUE(Child::WaitUntil([&] { return !drawing; }, 2.1f));
}

TEST_F(DotsGame, FlagsMoveTheEndsOfTheChain) {
  Destroy(drawing->node());
  drawing = game->drawingParent->AddChild(game->drawings[0]()).Get<Drawing>();
  // Set before the new drawing gets its first frame, so that the chain runs from dot 2 to dot 3
  // from the start.
  DotNumber(2).IsFirst = true;
  DotNumber(3).IsLast = true;
  Child::Frame();

  Stroke({2, 3});
  EXPECT_TRUE(drawing->done);
  // One line and no second one back: a chain with ends of its own is not closed here.
  EXPECT_EQ(LinesShown(), 1u);
}

TEST(DotsDrawings, DotsLieOnTheOutlineAndAFingerApart) {
  constexpr float kFingerWidth = 75, kTolerance = 4;
  for (const auto& [name, entry] : Json::Load("games/paths/dots/drawings.json").Members()) {
    const Sprite picture = Sprite::Load("games/paths/dots/pictures/" + name);
    std::vector<Vec2> earlier;
    for (const Json& point : entry.Items()) {
      // The data counts y from the top and the picture from the bottom: in a picture 500 high, a y
      // of 20 becomes 480.
      const Vec2 dot{point[0].AsFloat(), picture.size.y - point[1].AsFloat()};
      int inside = 0, outside = 0;
      // Looks in 24 directions, 15 degrees apart, at a distance of kTolerance. A dot is near the
      // outline if some of these points are opaque and others are not.
      for (int angle = 0; angle < 360; angle += 15) {
        const Vec2 beside = dot + Vec2::FromAngle(angle) * kTolerance;
        ++(picture.AlphaAt(beside / picture.size) > 0.5f ? inside : outside);
      }
      EXPECT_TRUE(inside > 0 && outside > 0) << name << " " << earlier.size() + 1;
      for (const Vec2 other : earlier) EXPECT_GE(Distance(dot, other), kFingerWidth) << name;
      earlier.push_back(dot);
    }
  }
}

TEST(DotsDrawings, OnesWithoutDotsToJoinAreRefused) {
  std::string crowd = "[[0, 0]";
  // x runs from 60 to 2400 in steps of 60, which adds 40 dots to the one at 0: 41, one above the
  // limit. The closing bracket is added in the table.
  for (int x = 60; x <= 60 * 40; x += 60) crowd += fmt::format(", [{}, 0]", x);
  const std::pair<std::string, const char*> kCases[]{
      {"null", "fewer than two dots"},
      {"[]", "fewer than two dots"},
      {"[[10, 20]]", "fewer than two dots"},
      {"[[10, 20], [30]]", "not two numbers"},
      {"[[10, 20], [30, \"40\"]]", "not two numbers"},
      {"[[10, 20], [30, 400]]", ""},
      {"[[10, 20], [10, 20], [10, 20]]", "too close to tell apart"},
      {"[[10, 20], [30, 60]]", "too close to tell apart"},
      {"[[10, 20], [30, 501]]", "beside its picture"},
      {"[[10, 20], [-1e30, 200]]", "beside its picture"},
      {crowd + "]", "more than 40 dots"},
  };
  for (const auto& [dots, fault] : kCases) {
    // In a picture of 3000 by 500 the crowd's last x of 2400 still fits, while a y of 501 is just
    // outside. The dots [10, 20] and [30, 60] are about 44.7 apart, which is too close.
    const std::optional<std::string> found = FaultOfDots(*Json::Parse(dots), {3000, 500});
    EXPECT_EQ(found.has_value(), *fault != '\0') << dots;
    EXPECT_THAT(found.value_or(""), testing::HasSubstr(fault)) << dots;
  }
}

TEST(DotsDrawings, ALevelWithADrawingThatCannotBeJoinedGoesBackToTheMenu) {
  Ref<Controller> refused;
  // Added before the scene opens, so that the controller is refused as soon as it is loaded and no
  // drawing is begun.
  Scenes::loaded.Add([&refused](Node& scene, Scenes::Mode) {
    for (Controller* game : scene.GetAllInChildren<Controller>()) {
      refused = game;
      game->Refuse("spoilt");
    }
  });
  Child::Open("Dots2");
  // Shows that the callback did find a controller; without one the checks below would mean
  // nothing.
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->current_drawing_s);
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Dots2")));
}

}  // namespace
}  // namespace Dots
