#pragma once

#include "core/helpers/singleton.h"
#include "core/main_config.h"
#include "platform/audio/audio_clip.h"

/// The hub: it starts the core, and then stands between the games, the finish screen and the
/// drop-down for the whole run. It is declared here for its configuration and its clips; what it
/// does is in app/, the only folder that knows all of those.
class Main final : public Singleton<Main>, public MainConfig {
 public:
  // The largest volumes, from 0 to 1.
  float globalSound = 1;
  float backgroundMusic = 1;
  float narrations = 1;
  float effects = 1;

  AudioClip scorePointsSound;
  AudioClip goodAnswer;
  AudioClip wrongAnswer;

 private:
  void OnAwakeCallback() override;
  void CreateAdvertisment();
};
