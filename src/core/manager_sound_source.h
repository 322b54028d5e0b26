#pragma once

#include "platform/audio/audio_player.h"
#include "platform/scene/component.h"

/// One playing or waiting sound, on an object of its own that survives scene changes and goes when
/// the sound has ended. ManagerSound makes them.
class ManagerSoundSource : public Component {
 public:
  using List = std::vector<Ref<ManagerSoundSource>>;

  AudioPlayer source;
  AudioClip clip;
  bool loop = false;
  bool paused = false;
  List* reference = nullptr;  ///< The manager's list of the sounds of this type.
  int channel = 0;

  void Init(AudioClip clip, bool loop, int channel, List& reference);

  /// A sound that does not loop ends its clip's length later, whatever its pitch and even if
  /// paused.
  void Play();
  void Pause(bool paused);

  /// Fades out over `duration` seconds first, if that is above 0.
  void Stop(float duration = 0);

 private:
  Sequence StopAtClipEnd();
  Sequence FadeOut(float duration);
};
