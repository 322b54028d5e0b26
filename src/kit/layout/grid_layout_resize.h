#pragma once

#include "platform/ui/layouts.h"

/// Sizes the cells of a grid to its frame's width and, if asked, the frame to its children.
class GridLayoutResize final : public Component {
 public:
  int rows = 1;
  int cols = 1;
  bool resizeWidthChildren = false;  ///< The frame follows the children in these directions:
  bool vertical = false;
  bool horizontal = false;
  bool finished = false;  ///< It has sized the grid at least once.

  Ref<Node> rt;            ///< The frame; its own node when empty.
  Ref<GridLayout> layout;  ///< Its own node's when empty.
  Vec2 cellSize{1, 1};     ///< Only the proportion counts.

  void UpdateSize();

 private:
  void OnCreate() override { UpdateSize(); }
};
