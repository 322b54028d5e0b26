#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/color.h"

/// A picture in memory, with straight alpha. Row 0 is the bottom row.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);

  /// Reads a PNG or a JPEG file. One with a side longer than `maxSide` is refused before any memory
  /// is taken for it.
  static std::optional<Bitmap> Decode(std::string_view file, int maxSide = 8192);
  /// Whether the file looks whole enough to decode, without decoding it: a PNG's chunks must run
  /// from its header to its end, each with its own checksum right, and a JPEG must begin and end
  /// as one does. It costs a pass over the bytes, a small share of a decoding.
  static bool LooksWhole(std::string_view file);
  std::string EncodePng() const;

  /// Coordinates outside the picture read its nearest edge.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};
