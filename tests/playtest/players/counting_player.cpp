/*
 * Compares each slot with its bar's child count, mends the first that differs, and confirms once
 * all agree.
 */
#include "games/numbers/counting/controller.h"
#include "playtest/player.h"

namespace {

void MakeMove(Counting::Controller& game) {
  Child::Wait(0.7f);
  if (!game.AwaitsAnswer()) return;
  for (int bar = 0; bar < game.maxBars; ++bar) {
    const Counting::UIDropSlot& slot = *game.Slots[bar];
    const std::string counted = std::to_string(game.Barres[bar]->ChildCount());
    // For three children the item must be named "3". A wrong one goes back to the canvas, and a
    // later move fills the slot.
    if (slot.item && slot.item->name == counted) continue;
    if (slot.item) return Child::Drag(ScreenPoint(*slot.item), ScreenPoint(*game.canvas));
    return Child::Drag(ScreenPoint(*Scenes::Find(counted)), ScreenPoint(slot.node()));
  }
  Child::Tap(*game.confirmar);
}

const Player kPlayer = Player::For<Counting::Controller>(MakeMove);

}  // namespace
