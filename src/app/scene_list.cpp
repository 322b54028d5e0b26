#include "app/app.h"
#include "games/paths/flow/scene.h"
#include "kit/transition.h"

void App::RegisterScenes() {
  RegisterTransitionScenes();

  // The games.
  Flow::RegisterScenes();
}
