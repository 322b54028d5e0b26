#pragma once

#include <optional>
#include <string>

#include "platform/storage/json.h"

namespace Dots {

/// Why a drawing's entry in drawings.json cannot be joined, if it cannot: it needs two dots or
/// more, each two numbers.
std::optional<std::string> FaultOfDots(const Json& dots);

/// "Dots0" to "Dots4".
void RegisterScenes();

}  // namespace Dots
