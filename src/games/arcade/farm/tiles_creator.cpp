/*
 * Turns the number maps into nodes. The terrain must come first, because props, fences and
 * buildings become children of its tiles and so share their place and height. A cell without a
 * tile stays null in the result, and the later steps skip it. Clicks on tiles and buildings are
 * passed on to the grid's two events.
 */
#include "games/arcade/farm/tiles_creator.h"

namespace Farm::TilesCreator {
namespace {

constexpr float kTileWidth = 1, kHeightStep = 0.5f;

}  // namespace

Tiles GenerateTerrain(Grid& grid, const std::vector<Template>& prefabs, const Map& heights,
                      const Map& kinds) {
  Tiles tiles(kinds.Width(), kinds.Height());
  for (int z = 0; z < kinds.Height(); ++z) {
    for (int x = 0; x < kinds.Width(); ++x) {
      if (kinds(z, x) < 0) continue;
      Node& node = grid.node().AddChild(prefabs.at(kinds(z, x))());
      node.name = fmt::format("Tile i:{}, j:{}", z, x);
      // Rows count towards the camera while z grows away from it, hence the flip: of 6 rows, row 0
      // lies at z = 5 and row 5 at z = 0.
      node.SetLocalPosition(
          {x * kTileWidth, heights(z, x) * kHeightStep, (kinds.Height() - 1 - z) * kTileWidth});
      Tile& tile = *(tiles(z, x) = node.Get<Tile>());
      // A click reports this cell, so it must match the tile's place in the array.
      tile.cell = {z, x};
      tile.click_action.Add(&grid, [&grid](GridCell cell) { grid.click_tile(cell); });
    }
  }
  return tiles;
}

void GenerateProps(const std::vector<Template>& prefabs, const Tiles& tiles, const Map& ids) {
  for (const Ref<Tile>& tile : tiles) {
    if (tile && ids[tile->cell] >= 0) tile->node().AddChild(prefabs.at(ids[tile->cell])());
  }
}

void GenerateFences(const std::vector<Template>& prefabs, const Tiles& tiles, const Map& flags) {
  // The order matches the bits of the flags and the list of templates: near edge, then right edge.
  constexpr std::array<Vec3, 2> kSides{{{0, 0, -kTileWidth / 2}, {kTileWidth / 2, 0, 0}}};
  for (const Ref<Tile>& tile : tiles) {
    for (size_t side = 0; tile && side < kSides.size(); ++side) {
      // The shift binds before the `&`. A flag of 2 fails for side 0 and passes for side 1, and 3
      // passes for both.
      if (!(flags[tile->cell] >> side & 1)) continue;
      tile->node().AddChild(prefabs.at(side)()).SetLocalPosition(kSides[side]);
    }
  }
}

void GenerateBuildings(Grid& grid, const std::vector<Template>& prefabs, const Tiles& tiles,
                       const Map& ids) {
  for (const Ref<Tile>& tile : tiles) {
    if (!tile || ids[tile->cell] < 0) continue;
    const Ref building = tile->node().AddChild(prefabs.at(ids[tile->cell])()).Get<Building>();
    // Moves the building from the middle of its own tile to the middle of the area it covers. A
    // size of 2 by 2 gives {0.5, 0, -0.5}: half a cell to the right and half a cell nearer.
    building->node().SetLocalPosition(Vec3(building->x_size - 1, 0, 1 - building->z_size) *
                                      kTileWidth / 2);
    building->cell = tile->cell;
    building->click_action.Add(&grid, [&grid](GridCell cell) { grid.click_building(cell); });
  }
}

}  // namespace Farm::TilesCreator
