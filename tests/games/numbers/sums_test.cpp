/*
 * Plays the sums levels: flowers are dragged into a basket until it holds the result, and the
 * button checks it. The fixture reads the result from the name of its number tile and the basket's
 * content from its counter and three columns of balls. Many tests disturb this with drags that are
 * cancelled, doubled, caught in flight or carried over into the next round.
 */
#include "games/numbers/play.h"
#include "games/numbers/sums/controller.h"

namespace Suma {
namespace {

using testing::ElementsAre;

class Sums : public NumberGameTest<Controller> {
 protected:
  Node& Flower(int index) const { return *game->flores[index]; }
  // Places lie 30 apart along the basket: place 0 is at -140 and place 9 at 130.
  Vec2 InBasket(int place) const {
    return ScreenPoint(game->cesta->node(), {place * 30.f - 140, 0});
  }
  int Result() const { return std::stoi(game->numeros[Controller::kResult]->name); }

  // The count is the total wanted, not the number to add: with 6 flowers in the basket, Pick(7)
  // drags only Flower(6). This relies on the basket holding the flowers of the lowest indexes.
  void Pick(int count) {
    for (int i = game->cesta->contador; i < count; ++i) Drag(Flower(i), InBasket(i));
  }

  std::array<int, 3> Balls() const {
    const UIDropSlot& basket = *game->cesta;
    return {basket.columna1->ChildCount(), basket.columna2->ChildCount(),
            basket.columna3->ChildCount()};
  }
};

TEST_F(Sums, AWrongAnswerSendsTheFlowersHomeAndKeepsTheSum) {
  Open("Operations1", {.screen = {1024, 768}});
  const Ref tile = game->numeros[0];
  const Vec3 home = Flower(0).Position();
  // One flower too many makes the answer wrong whatever the sum is.
  Pick(Result() + 1);
  Confirm();
  Settle();
  EXPECT_TRUE(IsAt(Flower(0), home));
  EXPECT_THAT(Balls(), ElementsAre(0, 0, 0));
  // The same tile as before the check shows that the sum was kept and not laid out again.
  EXPECT_EQ(game->numeros[0], tile);

  Pick(Result());
  Confirm();
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_TRUE(game->numeros[Controller::kResult]->IsActiveInScene());
  EXPECT_FALSE(game->faq3->IsActiveInScene());
}

TEST_F(Sums, TheBasketCountsWhatItHolds) {
  Open("Operations1");
  const Vec3 home = Flower(6).Position();
  Pick(7);
  // Seven flowers show as 2, 3 and 2 balls, six as 2, 2 and 2, and a full basket leaves the
  // columns empty.
  EXPECT_THAT(Balls(), ElementsAre(2, 3, 2));
  Drag(Flower(6), kNowhere);
  Settle();
  Drag(Flower(6), InBasket(9));
  EXPECT_EQ(game->cesta->contador, 7) << "it came back, and then only moved";

  Drag(Flower(6), *game->campo);
  Settle();
  EXPECT_THAT(Balls(), ElementsAre(2, 2, 2));
  EXPECT_TRUE(IsAt(Flower(6), home));
  Pick(kFlowers);
  EXPECT_EQ(game->cesta->contador, kFlowers);
  EXPECT_THAT(Balls(), ElementsAre(0, 0, 0));
}

TEST_F(Sums, NothingDoneBetweenTwoScreensCounts) {
  Open("Operations1");
  Pick(Result());
  Confirm();
  Confirm();
  // The right answer has been given, so this drop comes too late, and the flower held next is let
  // go only in the new round. Neither may count there.
  Drag(Flower(9), InBasket(9));
  Hold(Flower(8), InBasket(8));
  AwaitRound();
  Child::Lift();
  EXPECT_EQ(game->cesta->contador, 0);
  EXPECT_THAT(Balls(), ElementsAre(0, 0, 0));

  Pick(Result());
  Confirm();
  EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(Sums, ACheckCancelsTheDrag) {
  Open("Operations1");
  const Vec3 home = Flower(0).Position();
  Hold(Flower(0), InBasket(0));
  // The finger is busy holding the flower, so the check is called without the button.
  game->comprobar();
  Child::MoveTo(InBasket(3));
  Child::Lift();
  Settle();
  EXPECT_EQ(game->cesta->contador, 0);
  EXPECT_TRUE(IsAt(Flower(0), home));
  Pick(1);
  EXPECT_EQ(game->cesta->contador, 1) << "it can be lifted again";
}

TEST_F(Sums, ASecondDragIsIgnoredFromBeginningToEnd) {
  Open("Operations1");
  const Vec3 home = Flower(1).Position();
  Hold(Flower(0), InBasket(0));
  // The listeners are called by hand, in the order of a real drag, to act as a second finger while
  // the first holds Flower(0).
  DragListener& second = *Flower(1).Get<UIDragItem>();
  second.OnBeginDrag();
  second.OnDrag({});
  static_cast<DropListener&>(*game->cesta).OnDrop(Flower(1));
  second.OnEndDrag();
  Child::Lift();
  EXPECT_TRUE(IsAt(Flower(1), home));
  EXPECT_EQ(game->cesta->contador, 1);
  EXPECT_EQ(game->cesta->item, &Flower(0));
}

TEST_F(Sums, AFlowerCaughtInFlightStaysUnderTheFingerAndKeepsItsHome) {
  Open("Operations1");
  const Vec3 home = Flower(3).Position();
  Drag(Flower(3), kNowhere);
  // There is no Settle before this press, so the flower is still on its way back. Its home must
  // remain the place it first lay, not the one where it was caught.
  Child::Press(ScreenPoint(Flower(3)));
  Child::MoveTo({700, 700}, 0.1f);
  Settle();
  EXPECT_LT(Distance(ScreenPoint(Flower(3)), Vec2{700, 700}), 1);
  Child::MoveTo(ScreenPoint(*game->campo));
  Child::Lift();
  Settle();
  EXPECT_TRUE(IsAt(Flower(3), home));
}

TEST_F(Sums, TheTutorialRepeatsUntilItIsAnswered) {
  Open("Operations0");
  Pick(1);
  EXPECT_TRUE(HandIsOn(Flower(3)));
  Confirm();
  EXPECT_TRUE(HandIsOn(Flower(0))) << "of the new flowers";
  // Three flowers are the tutorial's answer: the hand moves on to the button, and the check counts
  // as right.
  Pick(3);
  EXPECT_TRUE(HandIsOn(*game->confirmar));
  Confirm();
  EXPECT_FALSE(HandShows());
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Sums, BakoStepsAsideWhenTappedAndComesBackToCheer) {
  Open("Operations1");
  const Node& bako = game->characterSpine->node();
  Child::Press(ScreenPoint(bako, {0, 3}));
  Child::Wait(10.1f);
  Child::Lift();
  Settle();
  ASSERT_GT(ScreenPoint(bako).x, 0) << "a long press is no tap";
  Child::Tap(ScreenPoint(bako, {0, 3}));
  Settle();
  // Comparing the right edge of the bounds with the left edge of the view makes sure that no part
  // of the figure still shows.
  EXPECT_LT(game->characterSpine->Bounds().max.x, game->cam->View().min.x);

  Pick(Result());
  Confirm();
  Settle();
  EXPECT_GT(ScreenPoint(bako).x, 0);
  EXPECT_EQ(game->characterSpine->CurrentAnimation(), "win");
}

}  // namespace
}  // namespace Suma
