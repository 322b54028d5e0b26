#include "games/arcade/piano/songs.h"

#include <fmt/format.h>

namespace Piano {
namespace {

// In beats: a whole note, any longer and the child waits, and a sixteenth, any shorter and the
// notes fall on top of each other.
constexpr float kLongestNote = 4, kShortestNote = 0.25f;

// A song of more notes would take long to play, and a file of more songs long to read: the longest
// has 32 notes, and the file 15 songs.
constexpr int kMostNotes = 200;
constexpr int kMostSongs = 100;

/// A length that is no number of beats from the shortest to the longest.
constexpr float kNoLength = 0;

std::optional<std::string> FaultOf(const Song& song, int keyCount) {
  if (song.notes.empty() || std::ssize(song.notes) > kMostNotes) {
    return fmt::format("has no notes, or more than {}", kMostNotes);
  }
  if (song.rithm.size() != song.notes.size()) return "needs one length for each note";
  for (size_t i = 0; i < song.notes.size(); ++i) {
    if (song.notes[i] < 1 || song.notes[i] > keyCount) {
      return fmt::format("has a note that is not a key from 1 to {}", keyCount);
    }
    if (song.rithm[i] == kNoLength) {
      return fmt::format("has a note that lasts no beats from {} to {}", kShortestNote,
                         kLongestNote);
    }
  }
  return std::nullopt;
}

/// The key number, or 0 for what is not a whole number.
int KeyOf(const Json& note) { return note.AsWhole().value_or(0); }

}  // namespace

SongBook ReadSongs(const LevelFile& file, int keyCount) {
  if (!file.fault.empty()) return {.fault = file.fault};
  const std::vector<Json> entries = file.json["songs"].Items();
  if (std::ssize(entries) > kMostSongs) {
    return {.fault = fmt::format("lists more than {} songs", kMostSongs)};
  }
  SongBook book;
  for (const Json& entry : entries) {
    Song& song = book.songs.emplace_back(entry["name"].AsString());
    for (const Json& note : entry["notes"].Items()) song.notes.push_back(KeyOf(note));
    for (const Json& beats : entry["rithm"].Items()) {
      song.rithm.push_back(beats.AsFloatIn(kShortestNote, kLongestNote).value_or(kNoLength));
    }
    if (const auto fault = FaultOf(song, keyCount)) {
      return {.fault = fmt::format("has a song \"{}\" that {}", song.name, *fault)};
    }
  }
  if (book.songs.empty()) return {.fault = "lists no songs"};
  return book;
}

}  // namespace Piano
