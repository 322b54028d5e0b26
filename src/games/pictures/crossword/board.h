#pragma once

#include "games/pictures/crossword/controller.h"

namespace Crosswords {

/// The pictures of a cell, "plain" and "marked" by the trace.
inline const std::string kTiles = "games/pictures/crossword/tiles/";

/// The grid of `side` by `side` cells, with the slots for the word above it. It stands on a canvas
/// below the controller, whose word length must be set.
void AddBoard(Controller& game, int side);

}  // namespace Crosswords
