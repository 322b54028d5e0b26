#include "app/app.h"
#include "games/paths/flow/scene.h"
#include "kit/transition.h"
#include "menu/scenes.h"
#include "promo/scene.h"

void App::RegisterScenes() {
  RegisterTransitionScenes();
  Menu::RegisterScenes();
  RegisterAdvertisementScene();

  // The games.
  Flow::RegisterScenes();
}
