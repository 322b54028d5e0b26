#include "platform/audio/decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

namespace {

/// Frames a second that the output can play: telephone speech up to studio sound.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;

/// In seconds, beyond the clip's length in the index, which is rounded to a tenth of a
/// millisecond.
constexpr double kLengthMargin = 0.01;

/// Decoded at a time, in frames: a second and a half at 44.1 kHz, and half a megabyte in stereo.
constexpr int64_t kSliceFrames = 1 << 16;

/// Why the opened sound cannot be played, as a clip that lasts `seconds`; nothing when it can.
std::optional<std::string> FaultOf(const SF_INFO& info, float seconds) {
  if (info.channels < 1 || info.channels > 2) {
    return fmt::format("has {} channels, where 1 or 2 are wanted", info.channels);
  }
  if (info.samplerate < kLowestRate || info.samplerate > kHighestRate) {
    return fmt::format("plays {} frames a second, where {} to {} are wanted", info.samplerate,
                       kLowestRate, kHighestRate);
  }
  // Long enough for what the index says, and no more: a sound is never sized by its file's word.
  const auto most = int64_t(std::ceil((seconds + kLengthMargin) * info.samplerate));
  if (info.frames < 0 || info.frames > most) {
    return fmt::format("claims {} frames, where the {} s of the index give at most {}", info.frames,
                       seconds, most);
  }
  return std::nullopt;
}

void AppendClamped(std::span<const float> decoded, std::vector<int16_t>& values) {
  const size_t start = values.size();
  values.resize(start + decoded.size());
  // Vorbis overshoots at loud peaks, which the library's own conversion would wrap around.
  std::ranges::transform(decoded, values.begin() + start, [](float value) -> int16_t {
    return std::clamp(value, -1.f, 1.f) * std::numeric_limits<int16_t>::max();
  });
}

}  // namespace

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
  std::vector<float> decoded;  ///< Kept from one read to the next, as a stream reads often.
  std::unique_ptr<SNDFILE, decltype(&sf_close)> sound{nullptr, sf_close};
};

Decoder::Decoder(AudioClip clip, bool loop)
    : file_(std::make_unique<File>()), fileName_(clip.Path() + ".ogg"), loop_(loop) {
  Assets::Reading reading = Assets::ReadQuietly(fileName_);
  if (!reading.bytes) {
    Refuse(reading.damaged ? "is damaged: it " + reading.refusal : "is missing");
    return;
  }
  file_->bytes = std::move(*reading.bytes);
  SF_VIRTUAL_IO calls{File::Length, File::Seek, File::Read, nullptr, File::Tell};
  file_->sound.reset(sf_open_virtual(&calls, SFM_READ, &file_->info, file_.get()));
  const std::optional<std::string> fault =
      file_->sound ? FaultOf(file_->info, clip.Length()) : "cannot be decoded";
  if (fault) Refuse("is damaged: it " + *fault);
}

Decoder::~Decoder() = default;

Decoder::operator bool() const { return file_->sound != nullptr; }

void Decoder::Refuse(std::string_view fault) {
  Log::Error("The clip {} {}, so it is not heard", fileName_, fault);
  file_->sound.reset();
}

Samples Decoder::Read(int64_t frames) {
  SNDFILE* sound = file_->sound.get();
  if (!sound) return {};
  const int channels = file_->info.channels;
  int64_t& length = file_->info.frames;
  Samples samples{{}, channels, file_->info.samplerate};
  samples.values.reserve(std::clamp<int64_t>(frames, 0, length) * channels);
  std::vector<float>& decoded = file_->decoded;
  for (int64_t done = 0; done < frames;) {
    if (position_ >= length) {
      if (!loop_ || length == 0 || sf_seek(sound, 0, SEEK_SET) != 0) break;
      position_ = 0;
    }
    const int64_t wanted = std::min({frames - done, length - position_, kSliceFrames});
    decoded.resize(wanted * channels);
    const int64_t got = std::max<sf_count_t>(sf_readf_float(sound, decoded.data(), wanted), 0);
    AppendClamped(std::span(decoded).first(got * channels), samples.values);
    done += got;
    position_ += got;
    if (got < wanted) length = position_;  // The file holds less than it claims: it ends here.
  }
  return samples;
}

Samples Decoder::ReadAll() { return Read(file_->info.frames - position_); }
