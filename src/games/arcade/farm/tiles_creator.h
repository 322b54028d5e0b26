#pragma once

#include "core/helpers/array_2d.h"
#include "games/arcade/farm/pieces.h"

namespace Farm {

using Tiles = Array2d<Ref<Tile>>;

/// Builds the farm from its maps. A map holds an index into the templates, or less than 0 for none.
namespace TilesCreator {

using Map = Array2d<int>;

Tiles GenerateTerrain(Grid& grid, const std::vector<Template>& prefabs, const Map& heights,
                      const Map& kinds);
void GenerateProps(const std::vector<Template>& prefabs, const Tiles& tiles, const Map& ids);

/// This map holds flags: 1 for a fence along the near side, 2 for one along the right.
void GenerateFences(const std::vector<Template>& prefabs, const Tiles& tiles, const Map& flags);
void GenerateBuildings(Grid& grid, const std::vector<Template>& prefabs, const Tiles& tiles,
                       const Map& ids);

}  // namespace TilesCreator
}  // namespace Farm
