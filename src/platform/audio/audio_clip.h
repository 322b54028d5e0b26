#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A baked sound, or none. It is as cheap as a pointer: nothing is decoded until it is played.
class AudioClip {
 public:
  AudioClip() = default;

  /// "kit/sounds/click". Logs an error and gives none when there is no such clip.
  static AudioClip Load(std::string_view name);

  /// Every clip below a folder such as "Narrations/en", ordered by path.
  static std::vector<AudioClip> LoadAll(std::string_view folder);

  /// Why the index of the clips, clips.tsv, cannot be used, in one line that names it and the line
  /// at fault; nothing when it can. The index is read whole the first time that a clip is wanted,
  /// and only then: the game asks this before its window opens, and refuses to start.
  static std::optional<std::string> IndexFault();

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// The name without its folders: "click".
  std::string Name() const;

  /// The name that the clip is loaded by.
  std::string Path() const;

  /// In seconds.
  float Length() const;

  /// Frees the decoded sound as soon as nothing plays it. The clip can still be played again.
  void Unload() const;

 private:
  using Entry = std::pair<const std::string, float>;

  explicit AudioClip(const Entry& entry) : entry_(&entry) {}

  const Entry* entry_ = nullptr;
};
