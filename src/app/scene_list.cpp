#include "app/app.h"
#include "games/paths/flow/scene.h"
#include "kit/transition.h"
#include "promo/scene.h"

void App::RegisterScenes() {
  RegisterTransitionScenes();
  RegisterAdvertisementScene();
#include "menu/scenes.h"

  void App::RegisterScenes() {
    RegisterTransitionScenes();
    Menu::RegisterScenes();

    // The games.
    Flow::RegisterScenes();
  }
