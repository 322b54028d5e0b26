#pragma once

#include <optional>
#include <string>

#include "platform/base/math.h"
#include "platform/storage/json.h"

namespace Dots {

inline constexpr char kDrawingsFile[] = "games/paths/dots/drawings.json";

/// Why a drawing's entry in drawings.json cannot be joined, if it cannot: it needs two dots or
/// more, but not dozens, each two numbers that lie on its picture of that size, and no two of them
/// so close that a finger could not tell them apart.
std::optional<std::string> FaultOfDots(const Json& dots, Vec2 picture);

/// "Dots0" to "Dots4".
void RegisterScenes();

}  // namespace Dots
