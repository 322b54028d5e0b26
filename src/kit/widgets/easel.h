#pragma once

#include "platform/scene/placement.h"

/// The most that fits beside a character and below the back button at 4:3, in design pixels.
inline constexpr Vec2 kLargestEasel{740, 590};

/// A board with the leading character to its left, in design pixels from the middle of the screen.
struct EaselLayout {
  Placement board, character;
};

/// Keeps the two together at any screen shape, and enlarges them where there is room.
EaselLayout LayOutEasel(Vec2 boardSize);
