#include "platform/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr size_t kLongestPlainName = 128;

std::string chosenFolder;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  bool Write(std::string_view bytes) const {
    if (number_ < 0) return false;
    while (!bytes.empty()) {
      const ssize_t written = write(number_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

  bool Sync() const { return fsync(number_) == 0; }

 private:
  int number_;
};

/// The folder whose faults are told together: the cache or data folder that holds `path`.
std::string HomeOf(const std::string& path) {
  for (const std::string& folder : {CacheFolder(), DataFolder()}) {
    if (path == folder || path.starts_with(folder + "/")) return folder;
  }
  return path;
}

/// A full disk or a folder that cannot be written fails every write, and the game goes on without
/// them. The first fault in each folder is told as an error, the rest only in the verbose log.
bool Fail(std::string_view action, const std::string& path, int code = errno) {
  static std::set<std::string> told;
  const std::string reason = std::strerror(code);
  const std::string home = HomeOf(path);
  if (told.insert(home).second) {
    // The folder is named once: a long one would otherwise fill the line twice.
    const std::string what =
        path == home ? path : fmt::format("{} in {}", path.substr(home.size() + 1), home);
    Log::Error("Cannot {} {}: {}. Play goes on, but what is saved there may not be kept", action,
               what, reason);
  } else {
    Log::Debug("Cannot {} {}: {}", action, path, reason);
  }
  return false;
}

/// The game's folder below the one that `variable` names, or else below `inHome`.
std::string UserFolder(const char* variable, const char* inHome) {
  const char* base = SDL_getenv(variable);
  const char* home = SDL_getenv("HOME");
  const fs::path parent = base && *base ? fs::path(base) : fs::path(home ? home : ".") / inHome;
  return parent / "marblegrove";
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

}  // namespace

void SetDataFolder(const std::string& folder) { chosenFolder = folder; }

std::string DataFolder() {
  return chosenFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : chosenFolder;
}

std::string CacheFolder() {
  return chosenFolder.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : chosenFolder + "/Cache";
}

std::string ApplicationFolder() { return Assets::Folder(); }

bool CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error || Fail("create", path, error.value());
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

size_t Size(const std::string& path) {
  std::error_code error;
  const size_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

std::optional<std::string> Read(const std::string& path, size_t maxBytes) {
  std::error_code error;
  const size_t size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
  const fs::path folder = FolderOf(path);
  if (!CreateFolder(folder)) return false;
  // Always the same name, so that interrupted writes leave one stray file at most.
  const fs::path draft = folder / ("." + fs::path(path).filename().string() + ".tmp");
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.Write(bytes) || !file.Sync() || rename(draft.c_str(), path.c_str()) != 0) {
    Fail("write", path);
    unlink(draft.c_str());
    return false;
  }
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();  // Makes the new name last too.
  return true;
}

bool Append(const std::string& path, std::string_view bytes) {
  if (!CreateFolder(FolderOf(path))) return false;
  const size_t before = Size(path);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (file.Write(bytes)) return true;
  const int fault = errno;
  // A part of the bytes would run into whatever is added next.
  if (truncate(path.c_str(), static_cast<off_t>(before)) != 0) Log::Debug("Cannot cut {}", path);
  return Fail("write", path, fault);
}

bool Delete(const std::string& path) {
  return Exists(path) && (unlink(path.c_str()) == 0 || Fail("delete", path));
}

bool Rename(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0 || Fail("rename", from);
}

bool IsPlainName(std::string_view name) {
  const auto plain = [](unsigned char c) {
    return SDL_isalnum(c) || c == '-' || c == '_' || c == '.';
  };
  return !name.empty() && name.size() <= kLongestPlainName && name.front() != '.' &&
         std::ranges::all_of(name, plain);
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "marblegrove-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Files
