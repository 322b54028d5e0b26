/*
 * Tries each cell as a start in eight directions until a line shows the wanted pictures in order,
 * then drags from its first cell to its last.
 */
#include "games/pictures/crossword/controller.h"
#include "playtest/player.h"

namespace {

using Crosswords::Controller;

/// Whether the pictures along the line are those that are shown above the board.
bool Spells(const Controller& game, const Controller::Line& line) {
  // `length` counts steps, not cells: a word of four pictures has length 3, and k runs from 0 to
  // 3.
  for (int k = 0; k <= line.length; ++k) {
    // Tested before the lookup, as lines near the edge run off the board.
    if (!game.gridScripts.Contains(line.At(k))) return false;
    const Crosswords::Grid& cell = *game.gridScripts[line.At(k)];
    const Sprite& wanted = game.solutionLayout->Child(k).Get<Image>()->sprite;
    if (cell.simbol->color.a < 1 || cell.simbol->sprite != wanted) return false;
  }
  return true;
}

void MakeMove(Controller& game) {
  constexpr GridCell kSteps[]{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  Child::Wait(1);
  for (const auto& cell : game.gridScripts) {
    for (const GridCell step : kSteps) {
      const Controller::Line line{cell->place, step, game.wordLength - 1};
      if (!Spells(game, line)) continue;
      const Node& end = game.gridScripts[line.At(line.length)]->node();
      return Child::Drag(ScreenPoint(cell->node()), ScreenPoint(end));
    }
  }
}

const Player kPlayer = Player::For<Controller>(MakeMove);

}  // namespace
