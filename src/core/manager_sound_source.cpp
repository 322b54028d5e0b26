/*
 * Starts, pauses and ends one sound, using sequences for whatever takes time. Init() has to come
 * before Play(), which relies on the clip and the loop flag. The end of a clip and the end of a
 * fade both go through Stop() to ManagerSound::StopSound().
 */
#include "core/manager_sound_source.h"

#include "core/manager_sound.h"
#include "platform/time/time.h"

void ManagerSoundSource::Init(AudioClip clip, bool loop, int channel, List& reference) {
  this->clip = source.clip = clip;
  this->loop = source.loop = loop;
  this->channel = channel;
  this->reference = &reference;
}

void ManagerSoundSource::Play() {
  source.Play();
  if (!loop) StartSequence(StopAtClipEnd());
}

void ManagerSoundSource::Pause(bool paused) {
  this->paused = paused;
  paused ? source.Pause() : source.Resume();
}

void ManagerSoundSource::Stop(float duration) {
  if (duration > 0) {
    StartSequence(FadeOut(duration));
  } else {
    ManagerSound::StopSound(this);
  }
}

Sequence ManagerSoundSource::StopAtClipEnd() {
  co_await RealSeconds(clip.Length());
  Stop();
}

Sequence ManagerSoundSource::FadeOut(float duration) {
  const float startVolume = source.Volume();
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // Falls evenly: after 0.5 of 2 seconds, 0.75 of the starting volume is left.
    source.SetVolume(startVolume * (1 - elapsed / duration));
  }
  Stop();
}
