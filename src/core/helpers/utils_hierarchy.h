#pragma once

#include "platform/scene/node.h"

namespace Utils {

/// The last child whose own active flag is set, if there is one.
Node* GetLastActive(const Node& parent);

/// Whether the node and its ancestors are switched on. The root object is not asked.
bool CheckActiveHerarchy(const Node& node);

void ChangeLayerRecursive(Node& node, int layer);

/// The point of the main camera's world that lies behind the centre of a UI element.
Vec2 UI2world(const Node& element);

}  // namespace Utils
