#include "games/arcade/piano/songs.h"

#include "platform/base/log.h"

namespace Piano {
namespace {

std::optional<std::string> FaultOf(const Song& song, int keyCount) {
  if (song.notes.empty()) return "has no notes";
  if (song.rithm.size() != song.notes.size()) return "needs one length for each note";
  for (size_t i = 0; i < song.notes.size(); ++i) {
    if (song.notes[i] < 1 || song.notes[i] > keyCount) return "has a note that is no key";
    if (song.rithm[i] <= 0) return "has a note without a length";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<Song>> ReadSongs(const Json& file, int keyCount) {
  std::vector<Song> songs;
  for (const Json& entry : file["songs"].Items()) {
    Song& song = songs.emplace_back(entry["name"].AsString());
    for (const Json& note : entry["notes"].Items()) song.notes.push_back(note.AsInt());
    for (const Json& beats : entry["rithm"].Items()) song.rithm.push_back(beats.AsFloat());
    if (const auto fault = FaultOf(song, keyCount)) {
      Log::Error("The song file is refused: \"{}\" {}", song.name, *fault);
      return std::nullopt;
    }
  }
  if (!songs.empty()) return songs;
  Log::Error("The song file is refused: it lists no songs");
  return std::nullopt;
}

}  // namespace Piano
