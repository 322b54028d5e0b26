#pragma once

#include "platform/scene/node.h"

namespace Menu {

/// Registers the world map and the pet scene.
void RegisterMetaScenes();

// Each of these is in the scene.cpp of its screen's folder.
void BuildMap(Node& scene);
void BuildTamagochi(Node& scene);

}  // namespace Menu
