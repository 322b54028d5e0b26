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
/// read as missing.
std::optional<std::string> Read(std::string_view name);

/// Whether the asset is there: in the list, and of the listed size. It answers from the file's size
/// without reading it and logs nothing, so a changed byte is only found out when the file is read.
bool Exists(std::string_view name);

/// Puts other bytes in place of one asset for the rest of the run, or takes it away with nothing,
/// without touching the content folder: tests damage content with it. A stand-in is read as it is.
void StandIn(std::string_view name, std::optional<std::string> bytes);

/// False when the content has not been baked or does not lie beside the executable's folder.
bool Available();

/// A file: address under which a browser finds the asset. The browser reads the file itself, so
/// this is the one way to content that the list does not check.
std::string Url(std::string_view name);

/// The content folder, without a closing slash.
const std::string& Folder();

/// Reads the content of another folder from now on, and its list afresh: tests make their own.
/// Call it before anything is read, not while pictures are being decoded.
void UseFolder(std::string folder);

}  // namespace Assets
