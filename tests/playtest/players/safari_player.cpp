/*
 * Taps the first spot on show that carries the target animal, after a reaction time. Its place is
 * worked out after that wait, so the tap goes where it is by then.
 */
#include "games/arcade/safari/controller.h"
#include "playtest/player.h"

namespace {

void MakeMove(Safari::Controller& game) {
  constexpr float kReactionTime = 0.9f;
  for (const Ref<Safari::Spot>& spot : game.spots) {
    if (!spot->shown ||
        spot->graphic->Data() != game.animals[game.CurrentTarget()].skeletonDataAsset)
      continue;
    Child::Wait(kReactionTime);
    return Child::Tap(ScreenPoint(spot->graphic->node(), spot->graphic->LocalBounds().Center()));
  }
}

const Player kPlayer = Player::For<Safari::Controller>(MakeMove);

}  // namespace
