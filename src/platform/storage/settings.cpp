/*
 * Reads and writes single values of one JSON object without a cache: a getter parses the whole
 * file through Load, and a setter loads all members, swaps one and writes them back through Store.
 */
#include "platform/storage/settings.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace Settings {
namespace {

std::string Path() { return Files::DataFolder() + "/settings.json"; }

/// Keeps a damaged file beside the store, numbered like the damaged saves, and tells it once.
void SetAside(const std::string& path) {
  // Only a failed rename leaves the damaged file in place for the next Load to find again, so only
  // that message needs the guard.
  static bool told = false;
  std::string kept;
  // With damaged-1 taken, the first pass finds it and the second settles on damaged-2, so earlier
  // copies are kept.
  for (int number = 1; kept.empty() || Files::Exists(kept); ++number) {
    kept = fmt::format("{}/settings.damaged-{}.json", Files::DataFolder(), number);
  }
  if (Files::Rename(path, kept)) {
    Log::Error("The settings file is damaged; kept as {}", kept);
  } else if (!std::exchange(told, true)) {
    Log::Error("The settings file is damaged; the next setting replaces it");
  }
}

/// A damaged file counts as an empty one, and the next setting starts a new file.
Json Load() {
  const std::string path = Path();
  if (!Files::Exists(path)) return Json();
  if (const auto text = Files::Read(path)) {
    // Valid JSON that is not an object, such as a list, counts as damaged too.
    if (auto json = Json::Parse(*text); json && json->IsObject()) return *std::move(json);
  }
  SetAside(path);
  return Json();
}

void Store(std::string_view key, Json value) {
  std::vector<Json::Member> members = Load().Members();
  std::erase_if(members, [key](const Json::Member& member) { return member.first == key; });
  members.emplace_back(key, std::move(value));
  Files::Write(Path(), Json::Object(std::move(members)).Write(Json::Layout::Indented));
}

}  // namespace

// A key that holds null counts as missing.
bool HasKey(std::string_view key) { return !Load()[key].IsNull(); }

int GetInt(std::string_view key, int fallback) { return Load()[key].AsInt(fallback); }

void SetInt(std::string_view key, int value) { Store(key, value); }

std::string GetString(std::string_view key, std::string fallback) {
  return Load()[key].AsString(std::move(fallback));
}

void SetString(std::string_view key, std::string value) { Store(key, std::move(value)); }

}  // namespace Settings
