/*
 * Drags the first piece visible in the tray to a target of the same `pieceType`.
 */
#include "games/pictures/tangram/controller.h"
#include "playtest/player.h"

namespace {

void MakeMove(Tangram::Controller& game) {
  Child::Wait(0.4f);
  const Node& window = game.trayMask->node();
  for (Node* waiting : game.piecesParent->Children()) {
    // Pieces outside the tray's window are children too, but a finger could not take hold of them
    // there.
    if (!window.LocalRect().Contains(window.WorldToLocal(waiting->Position()).xy())) continue;
    for (const Ref<Tangram::Piece>& target : game.pieces) {
      if (target->pieceType != waiting->Get<Tangram::Piece>()->pieceType) continue;
      return Child::Drag(ScreenPoint(*waiting), ScreenPoint(target->node()));
    }
  }
  // The last few pieces may have been scrolled out of sight.
  if (game.piecesParent->ChildCount() == 0) return;
  // Dragging from the window's middle to the screen's edge scrolls the tray, so a later move can
  // find them.
  const Vec2 middle = ScreenPoint(window);
  Child::Drag(middle, {middle.x, 1});
}

const Player kPlayer = Player::For<Tangram::Controller>(MakeMove);

}  // namespace
