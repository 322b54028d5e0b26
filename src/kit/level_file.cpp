/*
 * Turns a level's file into JSON or a short fault: Read sorts out damaged content first, then
 * Parse handles absent text and text that is not JSON.
 */
#include "kit/level_file.h"

#include "platform/storage/assets.h"

LevelFile LevelFile::Read(std::string_view name) {
  const Assets::Reading reading = Assets::ReadQuietly(name);
  if (reading.damaged) return {.fault = "is damaged"};
  return Parse(reading.bytes);
}

LevelFile LevelFile::Parse(const std::optional<std::string>& text) {
  if (!text) return {.fault = "is missing"};
  std::optional<Json> json = Json::Parse(*text);
  if (!json) return {.fault = "is damaged"};
  return {.json = std::move(*json)};
}
