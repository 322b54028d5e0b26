#include "platform/audio/decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <limits>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

/// The encoded clip in memory, behind the calls that the library reads a file through.
struct Decoder::File {
  static File& Of(void* self) { return *static_cast<File*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    if (whence == SEEK_CUR) offset += Tell(self);
    if (whence == SEEK_END) offset += Length(self);
    return Of(self).position = std::clamp<sf_count_t>(offset, 0, Length(self));
  }

  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    File& file = Of(self);
    count = file.bytes.copy(static_cast<char*>(target), count, file.position);
    file.position += count;
    return count;
  }

  std::string bytes;
  sf_count_t position = 0;
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> sound{nullptr, sf_close};
};

Decoder::Decoder(AudioClip clip, bool loop) : file_(std::make_unique<File>()), loop_(loop) {
  // The one line below names the clip, whatever is wrong with its file.
  file_->bytes = Assets::ReadQuietly(clip.Path() + ".ogg").bytes.value_or("");
  SF_VIRTUAL_IO calls{File::Length, File::Seek, File::Read, nullptr, File::Tell};
  file_->sound.reset(sf_open_virtual(&calls, SFM_READ, &file_->info, file_.get()));
  if (file_->sound && file_->info.channels <= 2 && file_->info.frames != SF_COUNT_MAX) return;
  Log::Error("Cannot decode clip: {}", clip.Path());
  file_->sound.reset();
}

Decoder::~Decoder() = default;

Samples Decoder::Read(int64_t frames) {
  SNDFILE* sound = file_->sound.get();
  if (!sound) return {};
  const int channels = file_->info.channels;
  std::vector<float> decoded(frames * channels);
  int64_t done = sf_readf_float(sound, decoded.data(), frames);
  while (loop_ && done < frames && sf_seek(sound, 0, SEEK_SET) == 0) {
    const int64_t more = sf_readf_float(sound, &decoded[done * channels], frames - done);
    if (more <= 0) break;
    done += more;
  }

  // Vorbis overshoots at loud peaks, which the library's own conversion would wrap around.
  Samples samples{std::vector<int16_t>(done * channels), channels, file_->info.samplerate};
  for (size_t i = 0; i < samples.values.size(); ++i) {
    samples.values[i] = std::clamp(decoded[i], -1.f, 1.f) * std::numeric_limits<int16_t>::max();
  }
  return samples;
}

Samples Decoder::ReadAll() { return Read(file_->info.frames); }
