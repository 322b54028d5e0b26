/*
 * Cuts sprites out of their textures and paints rounded rectangles pixel by pixel.
 * CreateRoundedRectangleTexture scales the measures, takes one background colour per column from
 * Gradient and lets ColorBorder settle each pixel by its distance from an inner rectangle.
 * RimColor then supplies the colours of the rim.
 */
#include "core/helpers/utils_textures.h"

#include "core/helpers/utils.h"
#include "platform/render/texture.h"

namespace Utils {
namespace {

Color Gradient(const std::vector<Color>& colors, float share) {
  if (colors.empty()) return kClear;
  const size_t last = colors.size() - 1;
  // With three colours and a share of 0.75, 0.75 * 2 is 1.5: halfway between colours 1 and 2. A
  // share of 1 lands on the last colour, where the min below keeps the second index inside the
  // list.
  const size_t from = share * last;
  return Lerp(colors[from], colors[std::min(from + 1, last)], share * last - from);
}

/// `depth` is measured from the inner edge of the rim.
Color RimColor(float depth, Color fallback, const Border& border) {
  const std::vector<Color>& colors = border.colors;
  if (colors.size() < 3) return colors.empty() ? fallback : colors[0];
  const int half = border.thickness / 2;
  // A thickness of 1 makes half 0; depth is above 0 here, so this branch is then skipped and
  // nothing is divided by 0.
  if (depth < half) return Lerp(colors[2], colors[1], depth / half);
  return Lerp(colors[1], colors[0], (depth - half) / (border.thickness - half));
}

}  // namespace

Bitmap GetSubtexture(const Sprite& sprite) {
  if (!sprite) return {};
  const Bitmap& whole = sprite.texture->Pixels();
  const Vec2 pixels(whole.width, whole.height);

  // Shares of a texture are floats: 3 pixels of 10 must not be cut down to 2.
  constexpr Vec2 kRoundingSlack{0.01f, 0.01f};
  const Vec2 corner = sprite.uv.min * pixels + kRoundingSlack;
  const Vec2 size = sprite.uv.Size() * pixels + kRoundingSlack;
  const int left = corner.x, bottom = corner.y;

  Bitmap part(size.x, size.y);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) part.Set(x, y, whole.At(left + x, bottom + y));
  }
  return part;
}

Bitmap CreateRoundedRectangleTexture(int resolutionMultiplier, int width, int height,
                                     const std::vector<Color>& backgroundColors, Border border) {
  // The border came by value, so only this call's copy is scaled. The shadow intensities are not
  // lengths and stay as they are.
  for (int* length : {&width, &height, &border.thickness, &border.radius, &border.shadow}) {
    *length *= resolutionMultiplier;
  }
  Bitmap bitmap(width, height);
  for (int x = 0; x < width; ++x) {
    const Color background = Gradient(backgroundColors, Fraction(x, std::max(width - 1, 1)));
    for (int y = 0; y < height; ++y) {
      bitmap.Set(x, y, ColorBorder(x, y, width, height, background, border));
    }
  }
  return bitmap;
}

Color ColorBorder(int x, int y, int width, int height, Color initialColor, const Border& border) {
  const int inset = border.thickness + border.radius;
  // How far a coordinate lies outside the inner rectangle: with an inset of 5 and a length of 20,
  // 1 gives 4, 10 gives 0 and 17 gives 2.
  const auto beyond = [inset](int at, int length) {
    return std::max({inset - at, at - (length - inset), 0});
  };
  // Both parts are above 0 only near a corner, which makes the corners round and leaves the sides
  // straight.
  const float distance = Vec2(beyond(x, width), beyond(y, height)).Length();
  if (distance == 0) return initialColor;

  const float depth = distance - (border.radius + 1);
  if (depth > border.thickness) return kClear;
  if (depth > 0) return RimColor(depth, initialColor, border);
  // Without a shadow this takes every depth that is left, 0 included, so the division below never
  // meets a shadow of 0.
  if (depth <= -border.shadow) return initialColor;
  return DarkenColor(initialColor, Lerp(border.initialShadowIntensity, border.finalShadowIntensity,
                                        -depth / border.shadow));
}

}  // namespace Utils
