/*
 * Plays the Simon and Farm scenes through the playtest child and checks what their controllers
 * hold afterwards. The Simon test records lit pads through a callback and compares them with the
 * controller's own sequence. The farm tests share a fixture that opens the scene and settles on a
 * plot that is not blocked. Two long monkey runs close the file.
 */
#include <gmock/gmock.h>

#include "games/arcade/farm/controller.h"
#include "games/arcade/simon/controller.h"
#include "playtest/child.h"
#include "playtest/commands.h"

namespace {

TEST(Simon, EachPlaybackRepeatsTheLastAndAddsOneColour) {
  Child::Open("Simon");
  const Ref<Simon::Controller> game = Child::Find<Simon::Controller>();
  std::vector<int> seen;
  game->padLit.Add([&](int color) {
    EXPECT_EQ(game->pads[color].sprite->color, Simon::Controller::kLit[color]);
    seen.push_back(color);
  });
  ASSERT_TRUE(Child::WaitUntil([&] { return game->patron.size() == 4; }));
  const std::vector<int>& p = game->patron;
  // Playbacks of one, two and three colours leave 1 + 2 + 3 = 6 entries. The wait ends when the
  // fourth colour joins the sequence, before it is played, so p[3] is not expected.
  EXPECT_THAT(seen, testing::ElementsAre(p[0], p[0], p[1], p[0], p[1], p[2]));
  for (const auto& pad : game->pads) EXPECT_EQ(pad.sprite->color, Simon::Controller::kDimmed);

  Child::PressBack();
  EXPECT_TRUE(Child::WaitForScene("Menu"));
}

class FarmPlay : public testing::Test {
 protected:
  void SetUp() override {
    Child::Open("Farm", {.screen = {1024, 768}, .frameTime = 1 / 30.f});
    farm = Child::Find<Farm::Controller>();
    // Plot 1 is used if plot 0 is blocked, so `1 - plot` is the other one.
    plot = farm->Plots()[0].blocked ? 1 : 0;
  }

  const Farm::Controller::TileGroup& Plot() const { return farm->Plots()[plot]; }
  bool IsWaiting() const { return Plot().task->node().IsActiveSelf(); }

  Ref<Farm::Controller> farm;
  int plot = 0;
};

TEST_F(FarmPlay, APlotIsTakenThroughAHarvestByTouch) {
  // The status runs from 0 to 5, and the sixth task leads back to 1, not 0, while the counter goes
  // up by one.
  for (int task = 0; task < 6; ++task) {
    EXPECT_EQ(Plot().status, task);
    EXPECT_EQ(farm->counter_tmp->text, "0 / 10");
    Child::Tap(Plot().task->node());
    EXPECT_FALSE(IsWaiting());
    ASSERT_TRUE(Child::WaitUntil([this] { return !farm->IsFarmerWorking(); }));
    // A status without a duration offers its next task as soon as the farmer stops; the others
    // must still be hiding it then.
    EXPECT_EQ(IsWaiting(), farm->statuses[task].duration == 0);
    ASSERT_TRUE(Child::WaitUntil([this] { return IsWaiting(); }, 31));
  }
  EXPECT_EQ(farm->counter_tmp->text, "1 / 10");
  EXPECT_EQ(Plot().status, 1);
  EXPECT_FALSE(farm->Plots()[1 - plot].blocked) << "the other opens after a minute";

  const Farm::Farmer& farmer = farm->GetFarmer();
  EXPECT_EQ(farmer.cell + GridCell({1, 0}), Plot().tiles[0]->cell);
  EXPECT_NEAR(farmer.node().WorldRotation().z.z, -1, 1e-3f) << "he faces the plot";
  Child::PressBack();
  EXPECT_TRUE(Child::WaitForScene("Menu"));
}

TEST_F(FarmPlay, APlotThatCannotBeReachedStaysTappable) {
  for (const int closedRow : {2, 3}) {  // First no way there, then no place to stand either.
    for (Farm::Tile* tile : Scenes::FindAll<Farm::Tile>()) {
      // With closedRow 2, cells whose First is 3 stay walkable behind a closed 2; with closedRow
      // 3, all from 2 up are closed.
      if (tile->cell.First >= 2) tile->isWalkable = closedRow == 2 && tile->cell.First == 3;
    }
    Child::Tap(Plot().task->node());
    EXPECT_TRUE(IsWaiting());
    EXPECT_FALSE(farm->IsFarmerWorking());
  }
  for (Farm::Tile* tile : Scenes::FindAll<Farm::Tile>()) tile->isWalkable = true;
  Child::Tap(Plot().task->node());
  EXPECT_TRUE(farm->IsFarmerWorking());
}

TEST(Monkey, SurvivesTheFarm) { EXPECT_TRUE(MonkeyAround("Farm", {}, /*minutes=*/3)); }
TEST(Monkey, SurvivesTheColourSequence) { EXPECT_TRUE(MonkeyAround("Simon", {}, /*minutes=*/3)); }

}  // namespace
