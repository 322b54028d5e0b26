#include "games/paths/maze/controller.h"
#include "platform/render/screen.h"
#include "playtest/player.h"

namespace {

/// Looks at the hedges, and swipes along the shortest way to the goal.
void MakeMove(Maze::Controller& game) {
  constexpr GridCell kSteps[]{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  constexpr float kSwipeLength = 0.2f;  // Of the screen's height.
  constexpr float kThinkingTime = 0.4f;
  if (!game.IsWaitingForAMove()) return;
  Child::Wait(kThinkingTime);
  const Maze::Maze& maze = game.CurrentMaze();

  // On a grid twice as fine, the walls are cells too.
  const auto isOpen = [&maze](int row, int column) {
    if (row % 2) return column % 2 == 0 && !maze.GetHorizontal(column / 2, row / 2 + 1);
    return column % 2 == 0 || !maze.GetVertical(column / 2, row / 2);
  };
  const GridCell from = game.PlayerCell() + game.PlayerCell();
  std::vector<GridCell> way;
  if (!Int2dArray(2 * maze.width - 1, 2 * maze.height - 1)
           .BFS(isOpen, kSteps, from, {2 * maze.endY, 2 * maze.endX}, way)) {
    throw std::logic_error("No way leads to the goal");
  }
  const auto [up, right] = way.back() - from;
  const Vec2 middle = Screen::Size() / 2;
  Child::Drag(middle, middle + Vec2(right, up) * Screen::Height() * kSwipeLength);
}

const Player kPlayer = Player::For<Maze::Controller>(MakeMove);

}  // namespace
