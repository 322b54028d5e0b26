#pragma once

#include "games/paths/flow/controller.h"

namespace Flow {

/// Gives the controller the looks of everything on a board.
void SetTemplates(Controller& game);

}  // namespace Flow
