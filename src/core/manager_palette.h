#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/color.h"

/// The colours that fades start from, and conversions between ways of writing a colour.
class ManagerPalette {
 public:
  static constexpr Color TransparentWhite = kWhite.WithAlpha(0);
  static constexpr Color TransparentBlack = kBlack.WithAlpha(0);

  /// Each ink is a percentage.
  static Color CMYK2Color(int c, int m, int y, int k);

  /// From 0xRRGGBB.
  static Color Hex2Color(int hex, uint8_t alpha);

  /// From "FF8000", opaque. Any other text logs an error and gives black.
  static Color Hex2Color(std::string_view hex);

  /// "#FF8000".
  static std::string Color2Hex(Color color);
};
