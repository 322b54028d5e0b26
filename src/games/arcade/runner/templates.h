/*
 * Declares makers, each of which builds and returns a new node tree.
 */
#pragma once

#include "games/arcade/runner/world.h"
#include "platform/scene/node.h"

namespace Runner {

NodePtr MakePlayer();
NodePtr MakeLifes(int hearts);
NodePtr MakeCounter();
NodePtr MakeBackground(const World& world);

}  // namespace Runner
