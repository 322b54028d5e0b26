#pragma once

#include "meta/pet/tamagochi.h"

namespace Menu {

/// Gives the pet scene its hearts, water, bubbles and crumbs, around a pet that stands at `feet`.
void AddCareEffects(Node& scene, Tamagochi& tamagochi, Vec2 feet);

}  // namespace Menu
