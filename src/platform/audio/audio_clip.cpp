#include "platform/audio/audio_clip.h"

#include <map>
#include <sstream>

#include "platform/audio/mixer.h"
#include "platform/base/log.h"
#include "platform/storage/assets.h"

namespace {

using Lengths = std::map<std::string, float, std::less<>>;

Lengths ReadLengths() {
  Lengths lengths;
  std::istringstream table(Assets::Read("clips.tsv").value_or(""));
  std::string name;
  float seconds = 0;
  while (std::getline(table >> std::ws, name, '\t') >> seconds) lengths[name] = seconds;
  return lengths;
}

const Lengths& AllClips() {
  static const Lengths lengths = ReadLengths();
  return lengths;
}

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

std::string AudioClip::Name() const {
  return entry_ ? entry_->first.substr(entry_->first.rfind('/') + 1) : "";
}

std::string AudioClip::Path() const { return entry_ ? entry_->first : ""; }

float AudioClip::Length() const { return entry_ ? entry_->second : 0; }

void AudioClip::Unload() const { Mixer::Forget(*this); }
