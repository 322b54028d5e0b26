/*
 * Holds the colours that the widgets share, as compile-time constants; a theme's swatch is found
 * by using the colour option as an index.
 */
#pragma once

#include "kit/color_option.h"
#include "platform/base/color.h"

/// A colour with the darker one for the lip below it.
struct Swatch {
  Color face, lip;

  /// The pale shade for backgrounds.
  constexpr Color Pale(float paleness = 0.8f) const { return Lerp(face, kWhite, paleness); }
};

namespace Palette {

inline constexpr Color kInk = Color::Hex(0x3B2A4A);
inline constexpr Color kPaper = Color::Hex(0xFFF9EC);
// The ink thinned to 16 percent, so that what lies below shows through.
inline constexpr Color kShadow = kInk.WithAlpha(0.16f);

inline constexpr Swatch kBlue{Color::Hex(0x3FA9F5), Color::Hex(0x2483CC)};
inline constexpr Swatch kPurple{Color::Hex(0x8A63E8), Color::Hex(0x6742C4)};
inline constexpr Swatch kRed{Color::Hex(0xF9524F), Color::Hex(0xCF3340)};
inline constexpr Swatch kGreen{Color::Hex(0x5CC551), Color::Hex(0x3C9E3F)};
inline constexpr Swatch kYellow{Color::Hex(0xFFC83D), Color::Hex(0xE89F14)};
inline constexpr Swatch kOrange{Color::Hex(0xFF8A3D), Color::Hex(0xDB6620)};
inline constexpr Swatch kTeal{Color::Hex(0x2FB8A8), Color::Hex(0x1E8F85)};
inline constexpr Swatch kSnow{kWhite, Color::Hex(0xD9D2E3)};

constexpr Swatch Of(ColorOption option) {
  // Has to keep the order of ColorOption, as StarSprite's table does; an option without a swatch
  // here would read past the end.
  constexpr Swatch kThemes[]{kBlue, kPurple, kRed, kGreen};
  return kThemes[static_cast<int>(option)];
}

}  // namespace Palette
