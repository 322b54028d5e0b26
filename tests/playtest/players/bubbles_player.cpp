#include "games/arcade/bubbles/controller.h"
#include "playtest/player.h"

namespace {

using Bubbles::Board;

/// How much a child would like the board after a ball of that colour has landed in that cell.
float Merit(Board board, GridCell cell, int color) {
  if (board.ColorAt(cell) != Bubbles::kNone) return -1000;
  board.Set(cell, color);
  const std::vector<GridCell> group = board.GroupAt(cell);
  if (group.size() >= 3) {
    for (const GridCell popped : group) board.Set(popped, Bubbles::kNone);
    return 100 + group.size() + 2 * board.HangingBubbles().size();
  }
  return 6.f * group.size() - cell.First;
}

/// Sweeps the aim line across the field, and shoots where a little unsteadiness does no harm.
void MakeMove(Bubbles::Controller& game) {
  if (!game.CanAim()) return;
  Child::Wait(0.6f);

  constexpr float kReach = 3.6f, kFlattest = 18, kStep = 0.75f;
  const Vec2 cannon = game.canonBubblePosition->Position().xy();
  const auto target = [&](float angle) { return cannon + Vec2::FromAngle(angle) * kReach; };
  std::vector<float> merits;
  for (float angle = kFlattest; angle <= 180 - kFlattest; angle += kStep) {
    const std::vector<Vec2> line = game.TraceAim(target(angle));
    const Vec2 end = game.bubbleParent->WorldToLocal(line.back()).xy();
    const bool endsInView = line.size() <= 4;
    const Board& board = game.GetBoard();
    merits.push_back(endsInView ? Merit(board, board.GetNearestPosition(end), game.LoadedColor())
                                : -500);
  }
  const auto safeMerit = [&](size_t i) {
    return std::min({merits[i - 1], merits[i], merits[i + 1]}) + merits[i] / 100;
  };
  size_t best = 1;
  for (size_t i = 1; i + 1 < merits.size(); ++i) {
    if (safeMerit(i) > safeMerit(best)) best = i;
  }
  Child::Drag(game.camera->WorldToScreen(target(90)),
              game.camera->WorldToScreen(target(kFlattest + best * kStep)));
}

const Player kPlayer = Player::For<Bubbles::Controller>(MakeMove);

}  // namespace
