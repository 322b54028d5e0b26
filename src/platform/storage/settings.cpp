#include "platform/storage/settings.h"

#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace Settings {
namespace {

std::string Path() { return Files::DataFolder() + "/settings.json"; }

/// A damaged file counts as an empty one: nothing in it is precious.
Json Load() { return Json::Parse(Files::Read(Path()).value_or("")).value_or(Json()); }

void Store(std::string_view key, Json value) {
  std::vector<Json::Member> members = Load().Members();
  std::erase_if(members, [key](const Json::Member& member) { return member.first == key; });
  members.emplace_back(key, std::move(value));
  Files::Write(Path(), Json::Object(std::move(members)).Write(Json::Layout::Indented));
}

}  // namespace

bool HasKey(std::string_view key) { return !Load()[key].IsNull(); }

int GetInt(std::string_view key, int fallback) { return Load()[key].AsInt(fallback); }

void SetInt(std::string_view key, int value) { Store(key, value); }

std::string GetString(std::string_view key, std::string fallback) {
  return Load()[key].AsString(std::move(fallback));
}

void SetString(std::string_view key, std::string value) { Store(key, std::move(value)); }

}  // namespace Settings
