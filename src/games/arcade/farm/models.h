#pragma once

#include "games/arcade/farm/controller.h"

namespace Farm {

/// Gives the controller the looks of everything on the farm.
void SetModels(Controller& farm);

NodePtr MakeFarmer();

/// The ground is drawn first, and then what stands on it, from far to near.
enum Order { kGround, kStanding, kIcons };

}  // namespace Farm
