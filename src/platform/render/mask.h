#pragma once

#include "platform/render/image.h"

/// Shows the graphics of its subtree only where its sprite is opaque, or, without a sprite, inside
/// its node's rectangle. What its rectangle hides takes no hits either. Masks nest.
class Mask final : public Visual {
 public:
  explicit Mask(Sprite sprite = {}) : Visual(Role::Mask), sprite(std::move(sprite)) {}

  Sprite sprite;
  float radius = 0;  ///< Of the rectangle's corners.

  Rect LocalBounds() const { return SpriteRect(sprite, node()); }

  void Paint(const Painter& painter) const {
    sprite ? painter.Picture(sprite, LocalBounds()) : painter.RoundedBox(LocalBounds(), radius);
  }

  /// The next mask above this one.
  const Mask* Outer() const {
    for (const Node* above = node().Parent(); above; above = above->Parent()) {
      if (const Mask* outer = above->Get<Mask>(); outer && outer->IsActive()) return outer;
    }
    return nullptr;
  }
};
