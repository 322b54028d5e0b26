#pragma once

#include "platform/scene/node.h"
#include "platform/storage/json.h"

namespace Menu {

/// Adds the sea, the islands and all that stands on them, from the map's plan. The ground is drawn
/// from shapes, so it stays sharp at every zoom and needs no picture the size of the world.
void AddLandscape(Node& scene, const Json& plan);

/// The plan's `[x, y]`, in world units.
inline Vec2 PlaceIn(const Json& point) { return {point[0].AsFloat(), point[1].AsFloat()}; }

}  // namespace Menu
