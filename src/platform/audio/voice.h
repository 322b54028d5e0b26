#pragma once

#include <deque>
#include <memory>

#include "platform/audio/decoder.h"

/// Samples that the output holds, ready to be mixed.
class SoundBuffer {
 public:
  explicit SoundBuffer(const Samples& samples);
  SoundBuffer(const SoundBuffer&) = delete;
  ~SoundBuffer();

  unsigned Id() const { return id_; }

 private:
  unsigned id_ = 0;
};

/// One sound in the mix. It needs an open output for as long as it lives.
class Voice {
 public:
  /// Plays a clip that has been decoded whole.
  Voice(std::shared_ptr<const SoundBuffer> whole, bool loop);

  /// Plays a clip while it is decoded, about half a second ahead.
  explicit Voice(std::unique_ptr<Decoder> stream);

  Voice(const Voice&) = delete;
  ~Voice();

  void SetVolume(float volume);
  void SetPitch(float pitch);
  void Start();
  void Pause();
  void Resume();

  /// Replaces the pieces of a stream that have been heard.
  void Feed();

 private:
  Voice();

  int Query(int property) const;

  unsigned source_ = 0;
  bool running_ = false;
  std::unique_ptr<Decoder> stream_;
  std::deque<std::shared_ptr<const SoundBuffer>> queue_;
};
