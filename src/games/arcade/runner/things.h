#pragma once

#include "games/arcade/runner/actors.h"
#include "games/arcade/runner/world.h"

namespace Runner {

/// Gives a collider to the physics, and takes it from the pointer.
Collider& MakePhysical(Collider& collider, Collider::Role role);

/// What a mark of a chart stands for, placed for a floor at the origin. Null for a blank.
NodePtr MakeThing(char mark, const World& world);

}  // namespace Runner
