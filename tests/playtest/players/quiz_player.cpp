/*
 * Finds the animal whose sprite is on the card, and drags the card to the answer for that animal's
 * trait. Without a card on show, the move does nothing.
 */
#include "games/pictures/quiz/controller.h"
#include "playtest/player.h"

namespace {

void MakeMove(Quiz::Controller& game) {
  Child::Wait(0.7f);
  const Ref<Quiz::Card> card = Child::Find<Quiz::Card>();
  if (!card) return;

  // It knows where the animal in the picture lives.
  const auto animal =
      std::ranges::find(game.animals, card->animalSprite->sprite, &Quiz::Animal::sprite);
  Child::Drag(ScreenPoint(card->node()), ScreenPoint(game.GetAnswer(animal->trait)->node()), 0.7f);
}

const Player kPlayer = Player::For<Quiz::Controller>(MakeMove);

}  // namespace
