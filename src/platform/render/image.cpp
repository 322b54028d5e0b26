/*
 * Fits a sprite to its node and draws it whole, partly filled or in nine slices. Painting and hit
 * tests both start from `LocalBounds`, which knows nothing of mirroring: `Paint` flips the painter
 * and `Contains` flips the point, and the two must stay in step.
 */
#include "platform/render/image.h"

Rect SpriteRect(const Sprite& sprite, const Node& node) {
  if (node.Size() != Vec2{}) return node.LocalRect();
  const Rect own = sprite.AroundPivot();
  return {own.min * node.PixelSize(), own.max * node.PixelSize()};
}

Rect FilledShare(Image::Fill fill, float amount) {
  amount = Clamp01(amount);
  switch (fill) {
    case Image::Fill::FromLeft:
      return {{0, 0}, {amount, 1}};
    case Image::Fill::FromRight:
      return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::FromBottom:
      return {{0, 0}, {1, amount}};
    case Image::Fill::FromTop:
      return {{0, 1 - amount}, {1, 1}};
  }
  return {};
}

Rect Image::LocalBounds() const {
  const Rect rect = SpriteRect(sprite, node());
  if (!sprite || !preserveAspect || IsSliced()) return rect;
  // The tighter axis sets the scale, and the pivot shares out what is left: a 100 by 50 sprite in
  // a 200 by 200 rectangle becomes 200 by 100, 50 above the bottom for a pivot of 0.5.
  const Vec2 room = rect.Size() / sprite.size;
  const Vec2 size = sprite.size * std::min(room.x, room.y);
  const Vec2 corner = rect.min + (rect.Size() - size) * node().pivot;
  return {corner, corner + size};
}

bool Image::Contains(Vec2 local) const {
  if (flipX) local.x = -local.x;
  if (alphaHitThreshold <= 0) return Graphic::Contains(local);
  const Rect rect = LocalBounds();
  return rect.Contains(local) &&
         sprite.AlphaAt((local - rect.min) / rect.Size()) >= alphaHitThreshold;
}

void Image::Paint(const Painter& given) const {
  if (!sprite || fillAmount <= 0) return;
  const Painter painter = flipX ? given.Within(Affine::Flat({}, 0, {-1, 1})) : given;
  const Rect whole = LocalBounds(), share = FilledShare(fill, fillAmount);
  const Rect rect{whole.At(share.min), whole.At(share.max)};
  // A plain sprite is cropped by the same share as its rectangle, so filling uncovers it; a sliced
  // one is laid out whole in the shortened rectangle.
  IsSliced() ? PaintSliced(painter, rect) : painter.Picture(sprite.Cropped(share), rect);
}

void Image::PaintSliced(const Painter& painter, const Rect& rect) const {
  // Borders shrink together when the rectangle is too small to hold them.
  const Vec2 borders = sprite.borderMin + sprite.borderMax;
  // One scale serves both axes, so corners keep their shape. Borders of 30 and 30 in a width of 30
  // bring it down to 0.5 at most.
  float scale = node().PixelSize();
  if (borders.x > 0) scale = std::min(scale, rect.Width() / borders.x);
  if (borders.y > 0) scale = std::min(scale, rect.Height() / borders.y);

  const std::array cuts{rect.min, rect.min + sprite.borderMin * scale,
                        rect.max - sprite.borderMax * scale, rect.max};
  const std::array shares{Vec2{0, 0}, sprite.borderMin / sprite.size,
                          Vec2{1, 1} - sprite.borderMax / sprite.size, Vec2{1, 1}};
  const auto patch = [](const std::array<Vec2, 4>& lines, int i, int j) {
    return Rect{{lines[i].x, lines[j].y}, {lines[i + 1].x, lines[j + 1].y}};
  };
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      painter.Picture(sprite.Cropped(patch(shares, i, j)), patch(cuts, i, j));
    }
  }
}
