/*
 * Plays the pairs game by tapping cards, choosing them by picture so that the shuffle does not
 * matter. `Showing` looks up the cards still in play at the moment of the call, and `TurnAllPairs`
 * uses it to solve whichever board is dealt. The tests cover missed pairs, quick play from board
 * to board, restarting and boards that must be refused.
 */
#include <gmock/gmock.h>

#include "core/manager_scenes.h"
#include "games/damaged_data.h"
#include "games/pictures/memory/controller.h"
#include "playtest/player.h"

namespace FindPairs {
namespace {

class Memory : public testing::Test {
 protected:
  void Open(const std::string& scene) {
    Child::Open(scene);
    game = Child::Find<Controller>();
    Child::Wait(1);
  }

  // Works on a copy of the list of cards, so erasing leaves the game untouched. Blocked cards are
  // left out, so the result can be empty.
  std::vector<Ref<Card>> Showing(int picture) const {
    std::vector<Ref<Card>> cards = game->cards_script;
    std::erase_if(cards, [=](const auto& card) { return card->blocked || card->id != picture; });
    return cards;
  }

  void TurnAllPairs() const {
    // Relies on the pictures of a board being numbered from 0 without a gap, as the first number
    // with no cards ends the loop.
    for (int picture = 0; !Showing(picture).empty(); ++picture) {
      for (const auto& card : Showing(picture)) Child::Tap(card->node());
    }
  }

  Ref<Controller> game;
};

TEST_F(Memory, AMissTurnsBackMarkedWhileAThirdCardBeginsANewAttempt) {
  Open("Memory0");
  // `first` and `third` share picture 0 and `second` has picture 1. The repeated tap on `first`
  // must not count as the second card of an attempt.
  const Ref<Card> first = Showing(0)[0], second = Showing(1)[0], third = Showing(0)[1];
  for (const auto& card : {first, first, second, third}) Child::Tap(card->node());
  Child::Wait(0.6f);
  EXPECT_FALSE(first->hidden || second->hidden);

  Child::Wait(2);
  EXPECT_TRUE(first->hidden && second->hidden && first->back->IsActiveSelf());
  EXPECT_EQ(first->backSprite->sprite, first->interrogante2);
  // The third card is still waiting for its partner after the miss has turned back. Tapping
  // `first` therefore completes the pair and earns the only points so far.
  EXPECT_EQ(game->lastPos, third->pos);
  EXPECT_EQ(game->score, 0);

  Child::Tap(first->node());
  Child::Wait(0.6f);
  EXPECT_EQ(game->score, game->pointsPair);
  EXPECT_FALSE(game->hand);
}

TEST_F(Memory, ABoardSolvedRightAfterItsDealIsClearedByItsOwnSize) {
  Open("Memory1");
  TurnAllPairs();
  // Picture 2 does not occur on the first board, which has two pairs, so its appearance shows that
  // the second board has been dealt.
  ASSERT_TRUE(Child::WaitUntil([this] { return !Showing(2).empty(); }));
  Child::Wait(0.15f);
  TurnAllPairs();
  Child::Wait(0.5f);
  // Two pairs and then three, plus the bonus for two finished boards.
  EXPECT_EQ(game->score, (2 + 3) * game->pointsPair + 2 * game->pointsLevel);
  Child::Wait(2);
  EXPECT_EQ(Showing(3).size(), 2u);
  EXPECT_EQ(game->pairsFound, 0);
}

TEST_F(Memory, ARestartLeadsToTheFirstLevel) {
  Open("Memory3");
  game->Restart();
  ASSERT_TRUE(Child::WaitForScene("Memory"));
  EXPECT_EQ(Child::Find<Controller>()->nextLevel, "Memory1");
  EXPECT_EQ(PlayLevel(), Outcome::Won);
}

TEST_F(Memory, BoardsThatCannotBeDealtAreRefused) {
  Open("Memory0");
  // 5 is odd and cannot be split into pairs; 22 is even and has to be refused as well.
  for (const int cards : {5, 22}) {
    ManagerScenes::LoadScene("Memory2");
    Scenes::RunPendingOperations();
    // Only the last board is spoiled, yet no card may appear at all: the boards are checked before
    // the first is dealt.
    Child::Find<Controller>()->levels.back() = cards;
    Child::Wait(1);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Memory2")));
    EXPECT_FALSE(Child::Find<Card>());
  }
}

INSTANTIATE_TEST_SUITE_P(Memory, DamagedData, EveryDamageOf({{"Memory2", kDecksFile}}),
                         DamagedDataName);

}  // namespace
}  // namespace FindPairs
