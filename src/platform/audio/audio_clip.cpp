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

using Index = IndexFile::Table<float>;

/// A line of clips.tsv is the clip's name and its length, in seconds.
std::variant<float, std::string> ReadLength(std::string_view, IndexFile::Fields fields) {
  const std::optional<float> seconds = IndexFile::Number(fields[0]);
  if (!seconds || *seconds < 0 || *seconds > kLongestClip) {
    return fmt::format("gives \"{}\" for a length, where from 0 to {} seconds is wanted", fields[0],
                       kLongestClip);
  }
  return *seconds;
}

const Index& TheIndex() {
  constexpr size_t kFields = 2;
  static const Index index = IndexFile::ReadTable<float>("clips.tsv", kFields, ReadLength);
  return index;
}

const std::map<std::string, float, std::less<>>& AllClips() { return TheIndex().entries; }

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
