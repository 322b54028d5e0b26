#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

/// A level's data file, or why it cannot be used. Reading logs nothing, so that the refusal of
/// the level is the one line that names the file. A file that differs from the list of the content
/// is damaged, and one that the list holds but that is not there is missing.
struct LevelFile {
  Json json;
  std::string fault;  ///< Empty once the file has been read: else "is missing" or "is damaged".

  static LevelFile Read(std::string_view name);
  /// From its text, which is nothing when the file is missing.
  static LevelFile Parse(const std::optional<std::string>& text);
};

/// Refuses the level over one of its files, and takes the child back to the menu:
/// The scene "Flow3" cannot be played: games/paths/flow/boards.json is missing
void RefuseLevelFile(std::string_view file, std::string_view fault);
