/*
 * Searches for a way for the water by what each piece could join if turned, then taps the first
 * tile on it that is not yet turned so. A tile may take several moves, one tap each.
 */
#include "playtest/players/pipes_player.h"

#include "core/helpers/utils.h"
#include "games/paths/pipes/controller.h"
#include "playtest/player.h"

namespace Pipes {
namespace {

// Turns both sides together: a piece that connects Left and Right can also join Top and Bottom.
// Equal sides are refused.
bool CanJoin(const Pipe& pipe, Direction in, Direction out) {
  for (int turns = 0; turns < kSides && in != out; ++turns) {
    if (Utils::Contains(pipe.connects, Turned(in, turns)) &&
        Utils::Contains(pipe.connects, Turned(out, turns))) {
      return true;
    }
  }
  return false;
}

bool Extend(const PipesGrid& grid, GridCell cell, Direction in, std::vector<Joint>& way) {
  using enum Direction;
  // The goal lies one column past the last tile of the bottom row, so it must be tested before the
  // bounds.
  if (cell == GridCell{grid.height - 1, grid.width}) return true;
  // Refusing cells already on the way keeps the search from running in circles.
  if (!grid.array2d.Contains(cell) || std::ranges::count(way, cell, &Joint::cell)) return false;
  for (const Direction out : {Right, Bottom, Top, Left}) {
    if (!CanJoin(grid[cell].pipe, in, out)) continue;
    way.push_back({cell, in, out});
    if (Extend(grid, cell + StepTowards(out), Opposite(out), way)) return true;
    way.pop_back();
  }
  return false;
}

void MakeMove(Controller& game) {
  constexpr float kThinkingTime = 0.3f;
  if (game.IsBlocked()) return;
  Child::Wait(kThinkingTime);
  for (const auto [cell, in, out] : Solve(game.Grid())) {
    const CellInfo& tile = game.Grid()[cell];
    if (!tile.Opens(in) || !tile.Opens(out)) return Child::Tap(tile.cell->node());
  }
}

const Player kPlayer = Player::For<Controller>(MakeMove);

}  // namespace

std::vector<Joint> Solve(const PipesGrid& grid) {
  std::vector<Joint> way;
  Extend(grid, Controller::kStart, Direction::Top, way);
  return way;
}

}  // namespace Pipes
