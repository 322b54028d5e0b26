#pragma once

#include "games/paths/maze/controller.h"

namespace Maze {

/// Who walks and what to, as sprites.
struct Story {
  const char* walker;  ///< It looks to the left, or straight ahead.
  const char* goal;
};

inline constexpr char kPlainHedge[] = "games/paths/maze/hedges/plain";
inline constexpr char kFloweringHedge[] = "games/paths/maze/hedges/flowering";

/// Gives the controller its builder, with the ground, the hedges, the walker, the trail and the
/// goal.
void AddGarden(Node& scene, Controller& game, const Story& story);

}  // namespace Maze
