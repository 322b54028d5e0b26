#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

class Voice;

/// Plays one clip at a time, and falls silent when it goes.
class AudioPlayer {
 public:
  /// Both take effect with the next Play().
  AudioClip clip;
  bool loop = false;

  AudioPlayer() = default;
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  ~AudioPlayer() { Stop(); }

  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// The speed: 2 is an octave higher.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

  /// Starts the clip from its beginning.
  void Play();
  void Pause();
  void Resume();
  void Stop();

  /// True from Play() or Resume() until Pause() or Stop(), even after the clip has run out. The
  /// device is never asked, so the game runs the same without one and on a simulated clock.
  bool IsPlaying() const { return state_ == State::Playing; }

 private:
  enum class State { Stopped, Playing, Paused };

  State state_ = State::Stopped;
  float volume_ = 1, pitch_ = 1;
  std::weak_ptr<Voice> voice_;
};
