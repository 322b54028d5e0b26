#pragma once

#include <optional>

#include "platform/scene/node.h"
#include "platform/storage/json.h"

namespace Menu {

inline constexpr char kMapPlanFile[] = "meta/map.json";

/// Adds the sea, the islands and all that stands on them, from the map's plan. The ground is drawn
/// from shapes, so it stays sharp at every zoom and needs no picture the size of the world. What
/// the plan gives that cannot be drawn is left out, each with one line that names the plan.
void AddLandscape(Node& scene, const Json& plan);

/// The plan's `[x, y]`, in world units, when it lies in the world.
std::optional<Vec2> PlaceIn(const Json& point);

}  // namespace Menu
