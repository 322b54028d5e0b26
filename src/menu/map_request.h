#pragma once

namespace Menu {

/// What the finish screen asks of the map. The map's controller derives from this, which makes the
/// value `Menu::Map::animalToShow` without the menu having to know the map.
struct MapRequest {
  /// The pet whose adoption the map offers at its next start; -1 for none.
  static inline int animalToShow = -1;
};

}  // namespace Menu
