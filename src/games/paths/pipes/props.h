#pragma once

#include "games/paths/pipes/controller.h"

namespace Pipes {

/// The pieces, the tiles, the ready-made boards and the water.
void SetTemplates(Controller& game);

/// What stays from round to round: the board's frame, the cloud above it and the bucket beside it.
void AddProps(Node& scene, Controller& game);

}  // namespace Pipes
