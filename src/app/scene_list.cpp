#include "app/app.h"
#include "games/paths/flow/scene.h"
#include "kit/transition.h"
#include "menu/scenes.h"

void App::RegisterScenes() {
  RegisterTransitionScenes();
  Menu::RegisterScenes();

  // The games.
  Flow::RegisterScenes();
}
