/*
 * Starts the title screen's music and narration, leaves the game on the Back key and, on play,
 * shows particles with a sound and goes to the menu.
 */
#include "menu/title/lobby.h"

#include "core/main.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "kit/effects/screen_fx.h"
#include "kit/transition.h"
#include "platform/input/input.h"

void Lobby::OnFirstFrame() {
  ManagerSound::PlayBackground(BackgroundClip);
  ManagerSound::PlayNarration(LocutionClip);
  // The button appears only where the setting allows it, while the panel waits for
  // PrivacyPolicyCallback.
  privacyPolicyButton->SetActive(Main::privacy_policy_enabled);
  privacyPolicyPanel->SetActive(false);
}

void Lobby::OnUpdate() {
  if (!Input::WentDown(Key::Back)) return;
  Log::Debug("#### Exiting appliacion.");
  ManagerScenes::ExitGame();
}

void Lobby::PlayCallback() {
  ScreenFX::Instance()->Particle({0, 0, 0});
  ManagerSound::PlayEffect(Main::Instance()->scorePointsSound);
  Transition::GoToScene("Menu", true);
}
