#include <map>

#include "games/pictures/memory/controller.h"
#include "playtest/player.h"

namespace {

using FindPairs::Card;

/// What the player has seen of one board: it never peeks at a card that lies face down.
struct Recollection {
  Ref<Level> game;
  int board = 0;
  std::map<int, Sprite> pictures;
};

const std::map<int, Sprite>& Look(FindPairs::Controller& game) {
  static Recollection seen;
  if (seen.game != &game || seen.board != game.currentLevel) seen = {game, game.currentLevel};
  for (const Ref<Card>& card : game.cards_script) {
    if (card->front->IsActiveInScene()) seen.pictures[card->pos] = card->frontSprite->sprite;
  }
  return seen.pictures;
}

/// The known partner of the open card, or else one of a known pair, or else a card never seen.
Ref<Card> Choose(FindPairs::Controller& game) {
  const auto& seen = Look(game);
  const bool oneIsOpen = game.lastPos != game.kNone;
  const auto promise = [&](int pos) {
    if (!seen.contains(pos)) return 2;
    const bool pairs = std::ranges::any_of(seen, [&](const auto& other) {
      return other.first != pos && other.second == seen.at(pos) &&
             (!oneIsOpen || other.first == game.lastPos);
    });
    return pairs ? 3 : 1;
  };
  Ref<Card> best;
  for (const Ref<Card>& card : game.cards_script) {
    if (card->blocked || !card->hidden) continue;
    if (!best || promise(card->pos) > promise(best->pos)) best = card;
  }
  return best;
}

void MakeMove(FindPairs::Controller& game) {
  Child::Wait(0.6f);
  Look(game);
  if (game.lastPos == game.kNone) Child::Wait(game.waitTimeOnError + 0.3f);
  if (const Ref<Card> card = Choose(game)) Child::Tap(card->node());
}

const Player kPlayer = Player::For<FindPairs::Controller>(MakeMove);

}  // namespace
