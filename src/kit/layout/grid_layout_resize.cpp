/*
 * Fits a grid's cells to the width of its frame and can then fit the frame to its children.
 */
#include "kit/layout/grid_layout_resize.h"

void GridLayoutResize::UpdateSize() {
  if (!rt) rt = node();
  if (!layout) layout = node().Get<GridLayout>();

  Vec2 frame = rt->Size();
  // A frame 400 wide with 4 columns and a spacing of 10 gives cells 90 wide; a proportion of 1 to
  // 2 makes them 180 high.
  const float cellWidth = frame.x / cols - layout->spacing.x;
  layout->cellSize = {cellWidth, cellWidth * cellSize.y / cellSize.x};

  if (resizeWidthChildren) {
    const Vec2 step = layout->cellSize + layout->spacing;
    if (vertical) frame.y = step.y * Fraction(node().ChildCount(), cols);
    if (horizontal) frame.x = step.x * Fraction(node().ChildCount(), rows);
    rt->SetSize(frame);
  }
  finished = true;
}
