#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

/// Decoded sound, with the channels of each frame in turn.
struct Samples {
  std::vector<int16_t> values;
  int channels = 1;
  int rate = 0;
};

/// Reads a clip piece by piece. The file's word on its own length is taken only up to the clip's
/// length in the index, at the file's rate: a clip that claims more, or cannot be decoded, costs
/// one error that names its file, and reads as empty.
class Decoder {
 public:
  Decoder(AudioClip clip, bool loop);
  ~Decoder();

  /// False when the clip cannot be decoded.
  explicit operator bool() const;

  /// The next `frames`; fewer at the end, unless the clip loops.
  Samples Read(int64_t frames);

  /// The rest of the clip, decoded a slice at a time, so that only the result is held whole.
  Samples ReadAll();

 private:
  struct File;

  void Refuse(std::string_view fault);

  std::unique_ptr<File> file_;
  std::string fileName_;
  bool loop_;
  int64_t position_ = 0;  ///< In frames from the clip's start.
};
