/*
 * Ties each scene's name to the function that builds it. Transition::GoToScene asks for scenes by
 * name, so the two must match.
 */
#include "menu/scenes.h"

#include "platform/scene/scenes.h"

void Menu::RegisterScenes() {
  Scenes::Register("Lobby", BuildLobby);
  Scenes::Register("Menu", BuildMenu);
  Scenes::Register("FinishScreen", BuildFinishScreen);
  Scenes::Register("Desplegable", BuildDropDown);
  Scenes::Register("Language", BuildLanguagePicker);
  Scenes::Register("ParentalControl", BuildParentalGate);
}
