#pragma once

#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"

/// Pictures made in memory. Sprite::FromBitmap shows them.
namespace Utils {

/// The rim of a rounded rectangle, in pixels.
struct Border {
  int thickness = 0;
  int radius = 0;  ///< Of the corners, inside the rim.
  int shadow = 0;  ///< The width of the darkened band inside the rim.

  /// The first colours the whole rim; three make a gradient from its outside to its inside.
  std::vector<Color> colors;
  float initialShadowIntensity = 0;  ///< At the rim.
  float finalShadowIntensity = 0;    ///< At the inner edge of the band.
};

/// The sprite's own part of its texture. A baked picture may have more pixels than its design size.
Bitmap GetSubtexture(const Sprite& sprite);

inline Bitmap CreateTexture(int width, int height, Color color) { return {width, height, color}; }

/// Several background colours make an even gradient from left to right.
Bitmap CreateRoundedRectangleTexture(int resolutionMultiplier, int width, int height,
                                     const std::vector<Color>& backgroundColors, Border border);

/// What the rim makes of one pixel of the background.
Color ColorBorder(int x, int y, int width, int height, Color initialColor, const Border& border);

}  // namespace Utils
