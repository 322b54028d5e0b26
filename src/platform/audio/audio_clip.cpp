#include "platform/audio/audio_clip.h"

#include <fmt/core.h>

#include <map>

#include "platform/audio/mixer.h"
#include "platform/base/log.h"
#include "platform/storage/index_file.h"

namespace {

/// In seconds: no clip lasts longer. The longest baked one, a song, lasts 49, and a narration
/// listed at a billion seconds would leave its game waiting for good.
constexpr float kLongestClip = 10 * 60;

using Lengths = std::map<std::string, float, std::less<>>;

struct Index {
  Lengths lengths;
  std::optional<std::string> fault;
};

/// A line of clips.tsv is the clip's name and its length.
Index ReadIndex() {
  Index index;
  constexpr size_t kFields = 2;
  index.fault = IndexFile::Read(
      "clips.tsv", kFields, [&index](IndexFile::Fields fields) -> std::optional<std::string> {
        const std::string_view name = fields[0];
        if (name.empty()) return "has no name";
        const std::optional<float> seconds = IndexFile::Number(fields[1]);
        if (!seconds || *seconds < 0 || *seconds > kLongestClip) {
          return fmt::format("gives \"{}\" for a length, where from 0 to {} seconds is wanted",
                             fields[1], kLongestClip);
        }
        if (!index.lengths.try_emplace(std::string(name), *seconds).second) {
          return fmt::format("names \"{}\" a second time", name);
        }
        return std::nullopt;
      });
  return index;
}

const Index& TheIndex() {
  static const Index index = ReadIndex();
  return index;
}

const Lengths& AllClips() { return TheIndex().lengths; }

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
  const auto found = AllClips().find(name);
  if (found != AllClips().end()) return AudioClip(*found);
  Log::Error("Missing clip: {}", name);
  return {};
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
  const std::string prefix = std::string(folder) + '/';
  std::vector<AudioClip> clips;
  for (auto it = AllClips().lower_bound(prefix);
       it != AllClips().end() && it->first.starts_with(prefix); ++it) {
    clips.push_back(AudioClip(*it));
  }
  return clips;
}

std::optional<std::string> AudioClip::IndexFault() { return TheIndex().fault; }

std::string AudioClip::Name() const {
  return entry_ ? entry_->first.substr(entry_->first.rfind('/') + 1) : "";
}

std::string AudioClip::Path() const { return entry_ ? entry_->first : ""; }

float AudioClip::Length() const { return entry_ ? entry_->second : 0; }

void AudioClip::Unload() const { Mixer::Forget(*this); }
