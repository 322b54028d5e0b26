#pragma once

#include <array>
#include <vector>

#include "kit/grid/grid_cell.h"
#include "platform/render/sprite.h"

namespace Pipes {

/// The sides of a tile, counter-clockwise.
enum class Direction { Top, Left, Bottom, Right };

inline constexpr int kSides = 4;

constexpr Direction Turned(Direction side, int quarterTurns) {
  return static_cast<Direction>((static_cast<int>(side) + quarterTurns) % kSides);
}

constexpr Direction Opposite(Direction side) { return Turned(side, 2); }

constexpr GridCell StepTowards(Direction side) {
  constexpr std::array<GridCell, kSides> kSteps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
  return kSteps[static_cast<int>(side)];
}

/// Of two neighbours, the side of `start` that faces `finish`, or the other way round when not
/// `going`.
Direction GetDirection(GridCell start, GridCell finish, bool going);

/// A kind of piece.
struct Pipe {
  std::vector<Direction> connects;  ///< Its openings while it is not turned.
  Sprite sprite;
  float chance = 0;  ///< Where its share of a table ends; that of the piece before begins it.
};

/// Draws a piece by the table's shares. What they leave of 0 to 1 goes to the first.
const Pipe& FindPipe(const std::vector<Pipe>& table);

}  // namespace Pipes
