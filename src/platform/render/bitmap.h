#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/color.h"

/// In pixels: the largest texture that a picture is decoded into. The largest baked picture, a
/// backdrop at twice the design size, is 3600 wide.
inline constexpr int kLongestPictureSide = 8192;

/// A picture in memory, with straight alpha. Row 0 is the bottom row.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);

  /// Reads a PNG or a JPEG file. One whose header gives a side of no pixels, or one longer than
  /// `maxSide`, is refused before any memory is taken for it.
  static std::optional<Bitmap> Decode(std::string_view file, int maxSide = kLongestPictureSide);
  /// Whether the file looks whole enough to decode, without decoding it. A PNG must have its whole
  /// signature, and chunks that run from its header to its end, each with its own checksum right,
  /// with pixels (IDAT) among them. A JPEG must have a frame header before its first scan, and
  /// segments and coded data that run to its end marker; bytes after that are left, as the
  /// decoder leaves them. The header of either must give sides from 1 to `kLongestPictureSide`.
  /// It costs a pass over the bytes, a small share of a decoding, but it cannot tell pixels whose
  /// compressed data is wrong: only decoding finds those out.
  static bool LooksWhole(std::string_view file);
  std::string EncodePng() const;

  /// Coordinates outside the picture read its nearest edge.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};
