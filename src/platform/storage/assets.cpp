#include "platform/storage/assets.h"

#include <SDL.h>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <memory>

namespace Assets {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::string PathOf(std::string_view name) { return fmt::format("{}/{}", Folder(), name); }

Stream Open(std::string_view name) {
  return {SDL_RWFromFile(PathOf(name).c_str(), "rb"), SDL_RWclose};
}

std::map<std::string, std::optional<std::string>, std::less<>>& StandIns() {
  static std::map<std::string, std::optional<std::string>, std::less<>> standIns;
  return standIns;
}

std::string FindFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  return (std::filesystem::path(base ? base.get() : ".") / "../content").lexically_normal();
}

}  // namespace

std::optional<std::string> Read(std::string_view name) {
  if (const auto standIn = StandIns().find(name); standIn != StandIns().end())
    return standIn->second;
  const Stream stream = Open(name);
  if (!stream) return std::nullopt;
  char first;
  // A folder opens like a file and claims an absurd size, but gives no byte.
  const bool readable = SDL_RWread(stream.get(), &first, 1, 1) == 1;
  const Sint64 size = SDL_RWsize(stream.get());
  if (size == 0) return "";
  if (!readable || size < 0 || SDL_RWseek(stream.get(), 0, RW_SEEK_SET) != 0) return std::nullopt;
  std::string bytes(size, '\0');
  if (SDL_RWread(stream.get(), bytes.data(), bytes.size(), 1) != 1) return std::nullopt;
  return bytes;
}

bool Exists(std::string_view name) {
  if (const auto standIn = StandIns().find(name); standIn != StandIns().end()) {
    return standIn->second.has_value();
  }
  return Open(name) != nullptr;
}

void StandIn(std::string_view name, std::optional<std::string> bytes) {
  StandIns().insert_or_assign(std::string(name), std::move(bytes));
}

bool Available() { return Exists("sprites.tsv"); }

std::string Url(std::string_view name) {
  std::string url = "file://";
  for (const unsigned char c : PathOf(name)) {
    const bool plain = SDL_isalnum(c) || std::string_view("/-._~").find(c) != std::string::npos;
    url += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return url;
}

const std::string& Folder() {
  static const std::string folder = FindFolder();
  return folder;
}

}  // namespace Assets
