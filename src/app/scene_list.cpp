#include "app/app.h"
#include "kit/transition.h"

void App::RegisterScenes() {
  RegisterTransitionScenes();

  // The games.
}
