#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

/// Decoded sound, with the channels of each frame in turn.
struct Samples {
  std::vector<int16_t> values;
  int channels = 1;
  int rate = 0;
};

/// Reads a clip piece by piece. A clip that cannot be decoded logs an error and is empty.
class Decoder {
 public:
  Decoder(AudioClip clip, bool loop);
  ~Decoder();

  /// The next `frames`; fewer at the end, unless the clip loops.
  Samples Read(int64_t frames);
  Samples ReadAll();

 private:
  struct File;

  std::unique_ptr<File> file_;
  bool loop_;
};
