#pragma once

#include <cmath>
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

/// The narrowest screen on which every level can be won, as a width to a height. At 1.11 pieces of
/// the sums already lie off its sides (1.12 still wins all), and upright screens lose many games;
/// 6:5 leaves a margin and takes 5:4 monitors. Wider screens only show more scenery: the widest
/// that a size can have, 128:1, still wins every level.
inline constexpr int kNarrowestWidth = 6, kNarrowestHeight = 5;

inline bool FitsEveryLevel(Vec2 screen) {
  return screen.x * kNarrowestHeight >= screen.y * kNarrowestWidth;
}

/// The largest window inside a display that is too narrow for every level: as wide as the display,
/// and lower.
inline Vec2 WindowFittingEveryLevel(Vec2 display) {
  if (FitsEveryLevel(display)) return display;
  return {display.x, std::floor(display.x * kNarrowestHeight / kNarrowestWidth)};
}
