#pragma once

#include <optional>

#include "platform/storage/json.h"

namespace Piano {

struct Song {
  std::string name;
  std::vector<int> notes;    ///< Key numbers, from 1.
  std::vector<float> rithm;  ///< The beats to wait after each note.
};

/// The songs of a song file. One that a piano of `keyCount` keys cannot play is refused whole,
/// with an error that says why.
std::optional<std::vector<Song>> ReadSongs(const Json& file, int keyCount);

}  // namespace Piano
