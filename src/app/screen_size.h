#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "platform/base/math.h"

/// Reads the "1334x750" of a command line. Nothing for any other text, or for a size that no
/// screen has.
inline std::optional<Vec2> ParseScreenSize(const std::string& text) {
  constexpr int kSmallest = 64, kLargest = 8192;
  int width = 0, height = 0;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2) return std::nullopt;
  if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
    return std::nullopt;
  return Vec2(width, height);
}
