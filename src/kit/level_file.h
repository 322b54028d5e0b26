#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

/// A level's data file, or why it cannot be used. Reading logs nothing, so that the refusal of
/// the level (`Level::Refuse`) is the one line that names the file. A file that differs from the
/// list of the content is damaged, and one that the list holds but that is not there is missing.
struct LevelFile {
  Json json;
  std::string fault;  ///< Empty once the file has been read: else "is missing" or "is damaged".

  static LevelFile Read(std::string_view name);
  /// From its text, which is nothing when the file is missing.
  static LevelFile Parse(const std::optional<std::string>& text);
};
