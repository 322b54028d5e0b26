#include "games/arcade/piano/songs.h"

#include <fmt/format.h>

namespace Piano {
namespace {

constexpr float kLongestNote = 4;  // In beats: a whole note. Any longer, and the child waits.

std::optional<std::string> FaultOf(const Song& song, int keyCount) {
  if (song.notes.empty()) return "has no notes";
  if (song.rithm.size() != song.notes.size()) return "needs one length for each note";
  for (size_t i = 0; i < song.notes.size(); ++i) {
    if (song.notes[i] < 1 || song.notes[i] > keyCount) {
      return fmt::format("has a note that is not a key from 1 to {}", keyCount);
    }
    if (!(song.rithm[i] > 0 && song.rithm[i] <= kLongestNote)) {
      return fmt::format("has a note that lasts no beat, or more than {}", kLongestNote);
    }
  }
  return std::nullopt;
}

/// The key number, or 0 for what is not a whole number.
int KeyOf(const Json& note) { return note.AsWhole().value_or(0); }

}  // namespace

SongBook ReadSongs(const LevelFile& file, int keyCount) {
  if (!file.fault.empty()) return {.fault = file.fault};
  SongBook book;
  for (const Json& entry : file.json["songs"].Items()) {
    Song& song = book.songs.emplace_back(entry["name"].AsString());
    for (const Json& note : entry["notes"].Items()) song.notes.push_back(KeyOf(note));
    for (const Json& beats : entry["rithm"].Items()) song.rithm.push_back(beats.AsFloat());
    if (const auto fault = FaultOf(song, keyCount)) {
      return {.fault = fmt::format("has a song \"{}\" that {}", song.name, *fault)};
    }
  }
  if (book.songs.empty()) return {.fault = "lists no songs"};
  return book;
}

}  // namespace Piano
