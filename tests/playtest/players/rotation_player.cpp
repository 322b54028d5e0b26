/*
 * Taps the first tile whose angle is not zero, one tap a move, until none is left.
 */
#include "games/pictures/rotation/controller.h"
#include "playtest/player.h"

namespace {

void MakeMove(MatchRotation::Controller& game) {
  Child::Wait(0.25f);
  for (const Ref<Node>& tile : game.divisions) {
    if (tile->Angle() != 0) return Child::Tap(*tile);
  }
}

const Player kPlayer = Player::For<MatchRotation::Controller>(MakeMove);

}  // namespace
