/*
 * Shows one splash panel at a time: the end of each fade calls ShowSplash with the next index, and
 * an index past the last panel leads to the lobby. Without panels it goes there at once.
 */
#include "menu/title/splash.h"

#include "core/manager_sound.h"
#include "kit/transition.h"

namespace Menu {

void Splash::ShowSplash(int i) {
  Destroy(lastSplash_);
  if (i >= std::ssize(panels)) return Transition::GoToScene("Lobby", true);

  const SplashSetup& setup = panels[i];
  lastSplash_ = panelsParent->AddChild(setup.panel());
  // A fade of 0.35 s and a hold of 0.7 s make a duration of 1.4 s.
  fadeScreen->FadeTo(
      setup.panelColor, setup.panelColor.WithAlpha(0), Fade::Option::Standard,
      {.raise = setup.fadeDuration,
       .duration = setup.panelDuration + 2 * setup.fadeDuration,
       .raiseCallback = [sound = setup.panelSound] { ManagerSound::PlayEffect(sound); },
       .endCallback = [self = Ref(this), i] { self->ShowSplash(i + 1); }});
}

}  // namespace Menu
