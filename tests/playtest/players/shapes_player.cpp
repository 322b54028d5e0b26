/*
 * Fills the first empty outline with the shape that the scene holds under the outline's tag, one
 * drag a move.
 */
#include "games/numbers/shapes/controller.h"
#include "playtest/player.h"

namespace {

void MakeMove(Geometria::Controller& game) {
  Child::Wait(0.7f);
  if (!game.AwaitsAnswer()) return;
  for (const Ref<Node>& area : game.siluetas) {
    if (area->Get<Geometria::UIDropSlot>()->filled) continue;
    return Child::Drag(ScreenPoint(*Scenes::Find(area->tag)), ScreenPoint(*area));
  }
}

const Player kPlayer = Player::For<Geometria::Controller>(MakeMove);

}  // namespace
