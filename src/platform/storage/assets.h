#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one reader of the baked content. A name is a path below the content folder, with its ending:
/// "core/Animals.json". The baker lists beside the content every file that it wrote, with its size
/// and checksum, and each file is checked against that list whenever it is read; nothing is checked
/// ahead. Content without a list, or with a damaged one, is read unchecked, like content that was
/// baked before the list was kept.
namespace Assets {

/// The bytes of an asset, or nothing when it is missing. A file that is not in the list, is listed
/// but missing, or differs from the list in size or checksum costs one error that names it, and is
/// read as missing. Only a regular file is read: a folder, a device or a named pipe is missing. Its
/// size is compared before it is read, so a file that is far too large costs neither memory nor
/// time; without a list, a file of more than 16 MiB, far above any that is baked, is damaged.
std::optional<std::string> Read(std::string_view name);

/// What reading an asset found, told without a word in the log.
struct Reading {
  std::optional<std::string> bytes;  ///< Nothing when the file is missing or damaged.
  /// Why the list refuses the file, such as "differs from the list by its checksum"; else empty.
  std::string refusal;
  /// The file is there, but the list refuses it. A file that is listed but not there is missing.
  bool damaged = false;
};

/// Reads as `Read` does, but logs nothing: for a reader that refuses by the file's name, in one
/// line of its own that says whether the file is missing or damaged.
Reading ReadQuietly(std::string_view name);

/// Whether the asset is there as a regular file: in the list, and of the listed size. It answers
/// from the file's size without reading it and logs nothing, so a changed byte is only found out
/// when the file is read.
bool Exists(std::string_view name);

/// Puts other bytes in place of one asset until another folder is used, or takes it away with
/// nothing, without touching the content folder: tests damage content with it. A stand-in is read
/// as it is.
void StandIn(std::string_view name, std::optional<std::string> bytes);

/// False when the content has not been baked or does not lie beside the executable's folder: it
/// holds neither the list nor the index of the pictures. Whether what is there can be used is for
/// the readers of the indexes to say.
bool Available();

/// A file: address under which a browser finds the asset. The browser reads the file itself, so
/// this is the one way to content that the list does not check.
std::string Url(std::string_view name);

/// The content folder, without a closing slash.
const std::string& Folder();

/// Reads the content of another folder from now on, and its list afresh, without the stand-ins of
/// the folder before: tests make their own. Call it before anything is read, not while pictures are
/// being decoded.
void UseFolder(std::string folder);

}  // namespace Assets
