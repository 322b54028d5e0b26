#pragma once

#include "kit/grid/grid_cell.h"
#include "platform/base/math.h"

namespace Pipes {

/// A tile's side in the board's own space.
inline constexpr float kTileSize = 2;

/// A tile's centre in that space. The end tiles lie one step outside the board.
constexpr Vec2 TilePosition(GridCell cell) { return Vec2(cell.Second, -cell.First) * kTileSize; }

/// Where the board's space lies in the world: its middle is on the origin.
struct Layout {
  Vec2 position;
  float scale;

  constexpr Vec2 CenterOf(GridCell cell) const { return position + TilePosition(cell) * scale; }
};

// In world units, from the entry tile and from the exit tile.
inline constexpr Vec2 kDropsOffset{0, 5.4f};
constexpr Vec2 BucketOffset(bool readyMade) { return {readyMade ? 1 : 1.9f, -1}; }

}  // namespace Pipes
