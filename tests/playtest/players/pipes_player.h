#pragma once

#include "games/paths/pipes/route.h"

namespace Pipes {

/// A tile on the water's way, and the sides that it must open to.
struct Joint {
  GridCell cell;
  Direction in, out;
};

/// Finds a way from the pieces alone, however they are turned. Empty when there is none.
std::vector<Joint> Solve(const PipesGrid& grid);

}  // namespace Pipes
