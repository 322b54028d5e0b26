#pragma once

#include "platform/scene/node.h"

/// Places the active children of its node, in every frame.
class LayoutGroup : public Component {
 public:
  /// Where the block of children lies in the node, from (0, 0) at the lower left to (1, 1).
  Vec2 align{0, 1};
  Vec2 spacing;
  float padding = 0;

  /// Places them now, for code that needs the positions before the frame ends.
  virtual void Arrange() = 0;

 protected:
  std::vector<Node*> Members() const;

  /// The upper left corner of a block of that size.
  Vec2 BlockCorner(Vec2 size) const;
  static void Put(Node& member, Vec2 upperLeft);

 private:
  void OnFirstFrame() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
};

/// Rows of cells of one size, filled from the upper left.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  int columns = 0;  ///< 0 is as many as fit.

  void Arrange() override;
};

/// A column from top to bottom; the children keep their sizes.
class VerticalLayout final : public LayoutGroup {
 public:
  void Arrange() override;
};

/// Brings every canvas and layout up to date now.
void ArrangeAllLayouts();
