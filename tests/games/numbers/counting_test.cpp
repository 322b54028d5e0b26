/*
 * Plays the counting levels by dragging numbered tiles into slots and pressing the button. The
 * fixture adds access to tiles and slots by bar to the shared number game test, which records the
 * answers. The tests cover wrong and repeated answers, the way back of a dropped tile, and the
 * tutorial's hand.
 */
#include "games/numbers/counting/controller.h"
#include "games/numbers/play.h"
#include "playtest/player.h"

namespace Counting {
namespace {

using testing::ElementsAre;

class CountingPlay : public NumberGameTest<Controller> {
 protected:
  Node& Tile(int bar) const { return *game->numeros[bar]; }
  Node& Slot(int bar) const { return game->Slots[bar]->node(); }
};

TEST_F(CountingPlay, AWrongAnswerEmptiesTheSlotsForAnotherTry) {
  Open("Counting1");
  Drag(Tile(0), Slot(1));
  Drag(Tile(1), Slot(0));
  Confirm();
  // Tiles sent home need their travel time before they can be picked up at their old places.
  Settle();
  Drag(Tile(0), Slot(0));
  Confirm();
  Settle();
  Drag(Tile(0), Slot(0));
  Drag(Tile(1), Slot(1));
  Confirm();
  Confirm();
  EXPECT_THAT(answers, ElementsAre(false, false, true)) << "swapped, incomplete, right, blocked";
}

TEST_F(CountingPlay, TilesFindTheirWayBack) {
  Open("Counting1");
  const Vec3 firstHome = Tile(0).Position(), secondHome = Tile(1).Position();
  Drag(Tile(0), Slot(0));
  Drag(Tile(1), Slot(0));
  Settle();
  EXPECT_TRUE(IsAt(Tile(1), secondHome)) << "the slot was taken";

  // A drop on nothing takes the tile back to the slot it was lifted from, not to the tray.
  Drag(Tile(0), kNowhere);
  Settle();
  EXPECT_EQ(game->Slots[0]->item, &Tile(0));
  EXPECT_TRUE(IsAt(Tile(0), Slot(0).Position()));

  Drag(Tile(0), Tile(1));
  Settle();
  EXPECT_TRUE(IsAt(Tile(0), firstHome)) << "a drop on a tile in the tray is a drop on the tray";
  EXPECT_FALSE(game->Slots[0]->item);
}

TEST_F(CountingPlay, TheLastAnswerCountsOnce) {
  Open("Counting1");
  ASSERT_EQ(PlayLevel(), Outcome::Won);
  // Called directly, past the button: the list must still hold one right answer for each
  // iteration.
  game->comprobar();
  EXPECT_EQ(answers, std::vector(game->iterations, true));
}

TEST_F(CountingPlay, TheTutorialShowsBothTilesAndThenTheButton) {
  Open("Counting0");
  // Tile 1 goes in before its turn, so the hand must keep pointing at tile 0.
  Drag(Tile(1), Slot(1));
  EXPECT_TRUE(HandIsOn(Tile(0)));
  Confirm();
  EXPECT_TRUE(HandIsOn(Tile(1))) << "it begins again";
  Drag(Tile(1), Slot(1));
  Drag(Tile(0), Slot(0));
  EXPECT_TRUE(HandIsOn(*game->confirmar));
  Confirm();
  EXPECT_FALSE(HandShows());
}

}  // namespace
}  // namespace Counting
