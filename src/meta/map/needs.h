#pragma once

#include <vector>

#include "core/user.h"

namespace Menu {

/// Empties one need bar for each whole span that the child has been away. The herd tends towards
/// three pets in each state of need, so a long absence never leaves every pet wanting everything.
/// States that a save file holds outside 0 to 3 become the nearest of those.
void DepleteNeeds(std::vector<V2>& pets, double minutesAway, float hoursPerSpan);

}  // namespace Menu
