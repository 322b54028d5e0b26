/*
 * Swaps a pet's silhouette for its animated figure once bought, and tells the map whether a press
 * ended on the button.
 */
#include "meta/map/map_button.h"

#include "meta/map/map.h"

namespace Menu {

void MapButton::SetBought(bool isBought) {
  bought = isBought;
  whiteObject->SetActive(!bought);
  spriteAnimal->node().SetActive(!bought);
  animatedFigure->SetActive(bought);
}

void MapButton::OnPress() {
  Map::instance->MapButtonDown();
  pressed_ = true;
}

void MapButton::OnRelease() { Map::instance->MapButtonUp(std::exchange(pressed_, false), id); }

}  // namespace Menu
