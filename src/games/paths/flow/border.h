#pragma once

#include "games/paths/flow/ff_level.h"

namespace Flow {

/// A piece of the hedge around the board, beside a hole or between two cells.
struct BorderPiece {
  /// A corner closes one end of a run, a tip both ends of a run one cell long.
  enum class Shape { Straight, Corner, Tip };

  Shape shape;
  Vec2 position;  ///< From the middle of its cell.
  Vec3 rotation;
  float nudge = 0;  ///< Of its picture, across the piece.
};

std::vector<BorderPiece> BorderOf(const FFLevel& level, GridCell cell);

}  // namespace Flow
