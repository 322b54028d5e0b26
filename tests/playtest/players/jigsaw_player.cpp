#include "games/pictures/jigsaw/controller.h"
#include "playtest/player.h"

namespace {

/// Takes the piece at the top of the tray: out sideways first, then to its slot.
void MakeMove(Puzzle::Controller& game) {
  Child::Wait(0.5f);
  if (!game.puzzle) return;
  const Node& view = game.puzzle->scroll->node();
  for (Node* item : game.puzzle->scroll->content->Children()) {
    if (!view.LocalRect().Contains(view.WorldToLocal(item->Position()).xy())) continue;
    const Vec2 from = ScreenPoint(*item);
    const Vec2 to = ScreenPoint(*game.puzzle->pieces[item->Get<Puzzle::PiecesMenuItem>()->id]);
    Child::Press(from);
    Child::MoveTo({(from.x + to.x) / 2, from.y});
    Child::MoveTo(to);
    return Child::Lift();
  }
}

const Player kPlayer = Player::For<Puzzle::Controller>(MakeMove);

}  // namespace
