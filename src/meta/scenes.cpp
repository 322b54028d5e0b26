/*
 * Ties two scene names to the functions that build them.
 */
#include "meta/scenes.h"

#include "platform/scene/scenes.h"

void Menu::RegisterMetaScenes() {
  Scenes::Register("Map", BuildMap);
  Scenes::Register("Tamagochi", BuildTamagochi);
}
