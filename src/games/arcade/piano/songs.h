#pragma once

#include <optional>

#include "kit/level_file.h"

namespace Piano {

struct Song {
  std::string name;
  std::vector<int> notes;    ///< Key numbers, from 1.
  std::vector<float> rithm;  ///< The beats to wait after each note.
};

/// The songs of a song file.
struct SongBook {
  std::vector<Song> songs;
  std::string fault;  ///< Why a piano cannot play one of them; then there are no songs.
};

/// Reads a song file for a piano of `keyCount` keys.
SongBook ReadSongs(const LevelFile& file, int keyCount);

}  // namespace Piano
