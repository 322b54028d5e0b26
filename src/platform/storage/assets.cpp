#include "platform/storage/assets.h"

#include <SDL.h>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/base/log.h"
#include "platform/storage/content_list.h"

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

std::string& ChosenFolder() {
  static std::string folder = FindFolder();
  return folder;
}

/// A file's bytes as they are, or nothing when it is missing.
std::optional<std::string> ReadFile(std::string_view name) {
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

std::optional<ContentList> ReadList() {
  std::optional<std::string> text = ReadFile(ContentList::kName);
  if (!text) return std::nullopt;
  std::optional<ContentList> list = ContentList::Parse(std::move(*text));
  if (!list)
    Log::Error("The list {} is damaged: the content is read unchecked", ContentList::kName);
  return list;
}

/// Read when first wanted, on whichever thread that is: pictures are decoded on several at once.
struct TheList {
  std::mutex reading;
  std::optional<std::optional<ContentList>> read;
};

TheList& List() {
  static TheList list;
  return list;
}

/// The list of the content, or nothing when the content has none that is whole.
const ContentList* Checks() {
  TheList& list = List();
  const std::lock_guard lock(list.reading);
  if (!list.read) list.read = ReadList();
  return *list.read ? &**list.read : nullptr;
}

}  // namespace

std::optional<std::string> Read(std::string_view name) {
  if (const auto standIn = StandIns().find(name); standIn != StandIns().end())
    return standIn->second;
  std::optional<std::string> bytes = ReadFile(name);
  const ContentList* list = Checks();
  const std::optional<std::string> fault = list ? list->Fault(name, bytes) : std::nullopt;
  if (!fault) return bytes;
  Log::Error("The content file {} {}, so it is read as missing", name, *fault);
  return std::nullopt;
}

bool Exists(std::string_view name) {
  if (const auto standIn = StandIns().find(name); standIn != StandIns().end()) {
    return standIn->second.has_value();
  }
  const ContentList* list = Checks();
  const ContentList::Entry* entry = list ? list->Find(name) : nullptr;
  if (list && !entry) return false;
  const Stream stream = Open(name);
  return stream && (!entry || SDL_RWsize(stream.get()) == static_cast<Sint64>(entry->size));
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

const std::string& Folder() { return ChosenFolder(); }

void UseFolder(std::string folder) {
  ChosenFolder() = std::move(folder);
  const std::lock_guard lock(List().reading);
  List().read.reset();
}

}  // namespace Assets
