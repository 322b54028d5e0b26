#pragma once

#include "games/arcade/runner/controller.h"

namespace RunnerPlayer {

enum Way { kDown, kUp };

void Swipe(Way way);

/// Makes the next swipe if it is due, `lateness` seconds after the best moment.
void MakeMove(Runner::Controller& game, float lateness);

}  // namespace RunnerPlayer
