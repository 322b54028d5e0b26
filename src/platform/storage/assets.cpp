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

/// Content that the list does not vouch for, the list included, is read up to this many bytes:
/// the largest file that is baked, a font, has about 1 MiB, and the list about 100 KiB. A larger
/// one is damaged, and reading it whole could take the memory or the time that a child waits for.
constexpr size_t kMostUnlisted = 16 << 20;

/// What a name holds: nothing when it is no regular file, or its size as the file says it, and its
/// bytes when they were wanted.
struct Found {
  std::optional<size_t> size;
  std::optional<std::string> bytes;
};

/// A regular file's size, and its bytes when it holds at most `most` of them. The size is asked of
/// the open file before anything is read, so a file that is far too large takes no memory and no
/// time. Opening does not wait for a writer, so what is found to be no regular file once open is
/// left at once.
Found ReadFile(std::string_view name, size_t most) {
  const int file = open(PathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return {};
  Found found;
  struct stat status{};
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) found.size = status.st_size;
  if (found.size && *found.size <= most) {
    std::string& bytes = found.bytes.emplace(*found.size, '\0');
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += got;
    }
    bytes.resize(done);  // A file cut short while it is read then differs from the list.
  }
  close(file);
  return found;
}

std::optional<ContentList> ReadList() {
  Found found = ReadFile(ContentList::kName, kMostUnlisted);
  if (!found.size) return std::nullopt;
  std::optional<ContentList> list =
      found.bytes ? ContentList::Parse(std::move(*found.bytes)) : std::nullopt;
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
  const ContentList* list = Checks();
  // A listed file is read only when it has the listed size, and one that the list does not hold is
  // refused unread.
  const ContentList::Entry* entry = list ? list->Find(name) : nullptr;
  Found found = ReadFile(name, entry ? entry->size : list ? 0 : kMostUnlisted);
  if (!found.size) return {.refusal = entry ? "is listed but missing" : ""};
  if (list) {
    std::optional<std::string> refusal = list->Fault(name, *found.size, found.bytes);
    if (refusal) return {.refusal = std::move(*refusal), .damaged = true};
  } else if (!found.bytes) {
    return {.refusal = fmt::format("has {} bytes, where no content file has more than {}",
                                   *found.size, kMostUnlisted),
            .damaged = true};
  }
  return {.bytes = std::move(found.bytes)};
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
