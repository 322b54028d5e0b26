#include "platform/storage/assets.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/base/log.h"
#include "platform/storage/content_list.h"

namespace Assets {
namespace {

std::string PathOf(std::string_view name) { return fmt::format("{}/{}", Folder(), name); }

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

/// The size of a regular file, or nothing when there is none of that name. A named pipe would
/// block its reader for good, and a folder or a device holds no file, so they count as missing.
std::optional<size_t> SizeOf(std::string_view name) {
  struct stat status{};
  if (stat(PathOf(name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

/// A regular file's bytes as they are, or nothing when it is missing. Opening does not wait for a
/// writer, so what is found to be no regular file once open is left at once.
std::optional<std::string> ReadFile(std::string_view name) {
  const int file = open(PathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status{};
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace(status.st_size, '\0');
    size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t got = read(file, bytes->data() + done, bytes->size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += got;
    }
    bytes->resize(done);  // A file cut short while it is read then differs from the list.
  }
  close(file);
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

Reading ReadQuietly(std::string_view name) {
  if (const auto standIn = StandIns().find(name); standIn != StandIns().end())
    return {.bytes = standIn->second};
  std::optional<std::string> bytes = ReadFile(name);
  const ContentList* list = Checks();
  std::optional<std::string> refusal = list ? list->Fault(name, bytes) : std::nullopt;
  if (!refusal) return {.bytes = std::move(bytes)};
  return {.refusal = std::move(*refusal), .damaged = bytes.has_value()};
}

std::optional<std::string> Read(std::string_view name) {
  Reading reading = ReadQuietly(name);
  if (!reading.refusal.empty()) {
    Log::Error("The content file {} {}, so it is read as missing", name, reading.refusal);
  }
  return std::move(reading.bytes);
}

bool Exists(std::string_view name) {
  if (const auto standIn = StandIns().find(name); standIn != StandIns().end()) {
    return standIn->second.has_value();
  }
  const ContentList* list = Checks();
  const ContentList::Entry* entry = list ? list->Find(name) : nullptr;
  if (list && !entry) return false;
  const std::optional<size_t> size = SizeOf(name);
  return size && (!entry || *size == entry->size);
}

void StandIn(std::string_view name, std::optional<std::string> bytes) {
  StandIns().insert_or_assign(std::string(name), std::move(bytes));
}

bool Available() { return SizeOf(ContentList::kName) || SizeOf("sprites.tsv"); }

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
  StandIns().clear();
  const std::lock_guard lock(List().reading);
  List().read.reset();
}

}  // namespace Assets
