#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The files that the game writes. Folders are given without a closing slash.
/// An operation that changes something returns false when it fails. The first such fault in the
/// data folder, and the first in the cache folder, is logged as an error; the rest only in the
/// verbose log, since a full disk fails every write of the run.
namespace Files {

/// Replaces the user's data folder with `folder`, and the cache folder with one inside it.
void SetDataFolder(const std::string& folder);

/// Holds what must last: the save file and the settings.
std::string DataFolder();

/// Holds what can be fetched again.
std::string CacheFolder();

/// The application's own data, which only development tools write to.
std::string ApplicationFolder();

/// Creates a folder and those above it; true as well when it is already there.
bool CreateFolder(const std::string& path);

bool Exists(const std::string& path);

/// The size in bytes; 0 for a missing file.
size_t Size(const std::string& path);

/// A whole file, or nothing when it is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> Read(const std::string& path, size_t maxBytes = 64 << 20);

/// Writes a file whole or not at all: after a crash or a power cut it holds either the old bytes or
/// the new ones. Creates the file's folder.
bool Write(const std::string& path, std::string_view bytes);

/// Adds to the end of a file, creating it and its folder. What fails adds nothing.
bool Append(const std::string& path, std::string_view bytes);

/// True when there was a file and it is gone; a missing one is no error.
bool Delete(const std::string& path);

/// Replaces whatever file is at `to`.
bool Rename(const std::string& from, const std::string& to);

/// Whether a name from outside can safely follow a folder: at most 128 letters, digits, '-', '_'
/// and '.', with no dot at the start.
bool IsPlainName(std::string_view name);

/// A new, empty folder that goes with this object, whatever it then holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace Files
