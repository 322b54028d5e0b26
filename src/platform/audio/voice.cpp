#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace {

// At 44.1 kHz at least 0.37 s are queued after each frame, which rides out a scene load.
constexpr int kFramesPerPiece = 4096;
constexpr size_t kPiecesAhead = 5;

}  // namespace

SoundBuffer::SoundBuffer(const Samples& samples) {
  alGenBuffers(1, &id_);
  if (samples.values.empty()) return;
  alBufferData(id_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.values.data(), samples.values.size() * sizeof(int16_t), samples.rate);
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &id_); }

// When the output has no source left, `source_` stays 0 and every call on it is ignored.
Voice::Voice() {
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::Voice(std::shared_ptr<const SoundBuffer> whole, bool loop) : Voice() {
  alSourcei(source_, AL_BUFFER, whole->Id());
  alSourcei(source_, AL_LOOPING, loop);
  queue_.push_back(std::move(whole));
}

Voice::Voice(std::unique_ptr<Decoder> stream) : Voice() {
  stream_ = std::move(stream);
  Feed();
}

Voice::~Voice() { alDeleteSources(1, &source_); }

void Voice::SetVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }

void Voice::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }

void Voice::Start() {
  running_ = true;
  alSourcePlay(source_);
}

void Voice::Pause() {
  running_ = false;
  alSourcePause(source_);
}

void Voice::Resume() {
  running_ = true;
  // Playing a source that has run out would start it again.
  if (Query(AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source_);
}

void Voice::Feed() {
  if (!stream_) return;
  const bool dry = Query(AL_SOURCE_STATE) == AL_STOPPED;
  if (dry && !running_) return;
  for (int heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    ALuint id = 0;
    alSourceUnqueueBuffers(source_, 1, &id);
    queue_.pop_front();
  }
  while (queue_.size() < kPiecesAhead) {
    const Samples piece = stream_->Read(kFramesPerPiece);
    if (piece.values.empty()) break;
    const ALuint id = queue_.emplace_back(std::make_shared<SoundBuffer>(piece))->Id();
    alSourceQueueBuffers(source_, 1, &id);
  }
  if (dry && !queue_.empty()) alSourcePlay(source_);
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}
