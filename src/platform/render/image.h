#pragma once

#include "platform/render/graphic.h"

/// Where a sprite lies on a node: in the node's rectangle, or at its own size and pivot when the
/// node has no size.
Rect SpriteRect(const Sprite& sprite, const Node& node);

/// Shows a sprite. One with borders is sliced; any other keeps its shape inside the rectangle.
class Image : public Graphic {
 public:
  /// The side that a partly filled image grows from.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

  explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(std::move(sprite)) {
    color = tint;
  }

  Sprite sprite;
  bool preserveAspect = true;
  bool flipX = false;
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;

  /// When above 0, only pixels at least this opaque take hits.
  float alphaHitThreshold = 0;

  void Paint(const Painter& painter) const override;
  Rect LocalBounds() const override;
  bool Contains(Vec2 local) const override;

 private:
  bool IsSliced() const { return sprite.borderMin != Vec2{} || sprite.borderMax != Vec2{}; }
  void PaintSliced(const Painter& painter, const Rect& rect) const;
};

/// The part of the unit square that is shown at `amount`.
Rect FilledShare(Image::Fill fill, float amount);
