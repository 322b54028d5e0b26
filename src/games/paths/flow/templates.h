#pragma once

#include "games/paths/flow/controller.h"

namespace Flow {

/// The kinds of fruit, and so the most pairs that a board may have.
inline constexpr int kFruitKinds = 5;

/// Gives the controller the looks of everything on a board.
void SetTemplates(Controller& game);

}  // namespace Flow
