/*
 * Brings a picture to a wanted ratio by copying its pixels into the middle of a larger bitmap of
 * one colour, unless it is close enough already.
 */
#include "games/pictures/rotation/bands.h"

#include "core/helpers/utils_textures.h"

namespace MatchRotation {

Sprite WithBands(const Sprite& picture, float ratio, Color fill) {
  constexpr float kLargestStretch = 0.05f;
  const float own = picture.size.x / picture.size.y;
  if (std::abs(ratio - own) <= kLargestStretch) return picture;

  const Bitmap source = Utils::GetSubtexture(picture);
  // Only one side grows, so nothing is cut off: a 400 by 400 picture at ratio 1.5 becomes 600 by
  // 400, with left 100 and bottom 0.
  Bitmap banded = own < ratio ? Bitmap(ratio * source.height, source.height, fill)
                              : Bitmap(source.width, source.width / ratio, fill);
  const int left = (banded.width - source.width) / 2, bottom = (banded.height - source.height) / 2;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) banded.Set(left + x, bottom + y, source.At(x, y));
  }
  return Sprite::FromBitmap(std::move(banded));
}

}  // namespace MatchRotation
