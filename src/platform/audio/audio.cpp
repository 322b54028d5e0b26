#include "platform/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"

namespace {

/// Longer clips are streamed: decoding them whole would drop a frame.
constexpr float kLongestWholeClip = 5;

/// The loopback feeds its streams as seldom as a game that stalls for 0.3 s would.
constexpr size_t kLoopbackSlice = Audio::kLoopbackRate * 3 / 10;

void DestroyContext(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

/// In the order of their dependence, so that they close from the last to the first.
struct OpenOutput {
  bool loopback = false;
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&DestroyContext)> context{nullptr, DestroyContext};
  std::map<std::string, std::shared_ptr<const SoundBuffer>> decoded;
  /// The clips that cannot be decoded, which have been named in the log once, and are not heard.
  std::set<std::string> undecodable;
  std::vector<std::shared_ptr<Voice>> voices;
};

std::unique_ptr<OpenOutput> current;

/// Without a device the drivers print a page of complaints, which only a verbose log should show.
class QuietDrivers {
 public:
  QuietDrivers() {
    if (Log::IsVerbose() || log_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietDrivers(const QuietDrivers&) = delete;
  ~QuietDrivers() {
    dup2(log_, STDERR_FILENO);
    close(log_);
  }

 private:
  int log_ = dup(STDERR_FILENO);
};

std::unique_ptr<OpenOutput> OpenDevice(bool loopback) {
  // The limiter turns a pile of loud sounds down where their sum would clip.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (loopback) {
    attributes.insert(attributes.end(),
                      {ALC_FREQUENCY, Audio::kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                       ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  attributes.push_back(0);

  const QuietDrivers quiet;
  auto output = std::make_unique<OpenOutput>();
  output->loopback = loopback;
  output->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
  if (!output->device) return nullptr;
  output->context.reset(alcCreateContext(output->device.get(), attributes.data()));
  if (!output->context || !alcMakeContextCurrent(output->context.get())) return nullptr;
  return output;
}

/// A voice for the clip, decoded whole or as it plays; none when the clip cannot be decoded.
std::shared_ptr<Voice> MakeVoice(AudioClip clip, bool loop) {
  if (clip.Length() > kLongestWholeClip) {
    auto stream = std::make_unique<Decoder>(clip, loop);
    if (!*stream) return nullptr;
    return std::make_shared<Voice>(std::move(stream));
  }
  auto whole = current->decoded.find(clip.Path());
  if (whole == current->decoded.end()) {
    Decoder decoder(clip, false);
    if (!decoder) return nullptr;
    whole = current->decoded.emplace(clip.Path(), std::make_shared<SoundBuffer>(decoder.ReadAll()))
                .first;
  }
  return std::make_shared<Voice>(whole->second, loop);
}

}  // namespace

void Audio::Open(Output output) {
  Close();
  if (output == Output::Silent) return;
  current = OpenDevice(output == Output::Loopback);
  if (!current) Log::Debug("No sound device: playing silently");
}

void Audio::Close() { current.reset(); }

void Audio::Update() {
  if (!current) return;
  for (const auto& voice : current->voices) voice->Feed();
}

std::vector<float> Audio::RenderLoopback(float seconds) {
  if (!current || !current->loopback) return {};
  const size_t frames = std::lround(seconds * kLoopbackRate);
  std::vector<float> mix(frames * kLoopbackChannels);
  for (size_t done = 0; done < frames; done += kLoopbackSlice) {
    Update();
    alcRenderSamplesSOFT(current->device.get(), &mix[done * kLoopbackChannels],
                         std::min(kLoopbackSlice, frames - done));
  }
  return mix;
}

std::weak_ptr<Voice> Mixer::Acquire(AudioClip clip, bool loop) {
  if (!current || current->undecodable.contains(clip.Path())) return {};
  std::shared_ptr<Voice> voice;
  try {
    voice = MakeVoice(clip, loop);
  } catch (const std::exception& error) {
    // Whatever a sound does, the game it belongs to goes on without it.
    Log::Error("The clip {} cannot be played, so it is not heard: {}", clip.Path(), error.what());
  }
  if (!voice) {
    current->undecodable.insert(clip.Path());
    return {};
  }
  return current->voices.emplace_back(std::move(voice));
}

void Mixer::Release(const Voice& voice) {
  std::erase_if(current->voices, [&](const auto& held) { return held.get() == &voice; });
}

void Mixer::Forget(AudioClip clip) {
  if (current) current->decoded.erase(clip.Path());
}
