#pragma once

#include "games/arcade/piano/controller.h"

/// Plays the lowest note if it is due: in the middle of its ring, or `lateBy` seconds after that.
void PlayDueNote(Piano::Controller& game, float lateBy);
