/*
 * Builds a grid of image cells under one parent node, so that destroying this node clears the old
 * grid before the next is made.
 */
#include "kit/dev/debug_grid.h"

namespace {

constexpr float kCellDistance = 1.05f;

}  // namespace

void DebugGrid::CreateGrid(int height, int width) {
  Destroy(anchorParent_);
  anchorParent_ = node().AddChild("Cells");
  renderers = {width, height};
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      // Row 2, column 1 lies at (1.05, -2.1).
      Node& cell = anchorParent_->AddChild(fmt::format("I:{}, J:{}", row, col),
                                           {.position = Vec2(col, -row) * kCellDistance});
      renderers(row, col) = cell.Add<Image>(pixel_sprite);
    }
  }
}

void DebugGrid::SetColor(Color c) {
  for (const Ref<Image>& cell : renderers) cell->color = c;
}
