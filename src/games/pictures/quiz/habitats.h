#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace Quiz {

/// A habitat.
enum class Trait { Wetlands, Forest, Desert, IceRock, Sea, Mountain, Savannah, River };

struct Animal {
  Trait trait;
  Sprite sprite;
};

struct TraitEntry {
  Trait trait;
  Sprite sprite;
  std::string name;  ///< Shown in a language that has no translation.
};

}  // namespace Quiz
