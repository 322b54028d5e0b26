#pragma once

#include "core/helpers/array_2d.h"
#include "platform/render/image.h"

/// A grid of coloured cells on which a board generator can show its work.
class DebugGrid final : public Component {
 public:
  Sprite pixel_sprite;
  Array2d<Ref<Image>> renderers;

  /// Replaces the grid. Row 0 is at the node, and the others hang below it.
  void CreateGrid(int height, int width);
  void SetColor(Color c);
  void SetColor(int y, int x, Color c) { renderers(y, x)->color = c; }

 private:
  Ref<Node> anchorParent_;
};
