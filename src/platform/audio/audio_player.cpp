/*
 * Steers a voice that the mixer owns through a weak pointer. State, volume and pitch are kept
 * here, so they hold even when there is no voice.
 */
#include "platform/audio/audio_player.h"

#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"
#include "platform/base/math.h"

namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioPlayer::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (const auto voice = voice_.lock()) voice->SetVolume(volume_);
}

void AudioPlayer::SetPitch(float pitch) {
  pitch_ = std::max(pitch, kLowestPitch);
  if (const auto voice = voice_.lock()) voice->SetPitch(pitch_);
}

void AudioPlayer::Play() {
  // Without this the mixer would keep the old voice once `voice_` is overwritten.
  Stop();
  if (!clip) return;
  voice_ = Mixer::Acquire(clip, loop);
  // The new voice has neither setting yet, so both go before Start().
  SetVolume(volume_);
  SetPitch(pitch_);
  state_ = State::Playing;
  if (const auto voice = voice_.lock()) voice->Start();
}

void AudioPlayer::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (const auto voice = voice_.lock()) voice->Pause();
}

void AudioPlayer::Resume() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (const auto voice = voice_.lock()) voice->Resume();
}

void AudioPlayer::Stop() {
  state_ = State::Stopped;
  if (const auto voice = voice_.lock()) Mixer::Release(*voice);
}
