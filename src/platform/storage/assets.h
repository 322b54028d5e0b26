#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one reader of the baked content. A name is a path below the content folder, with its ending:
/// "core/Animals.json".
namespace Assets {

/// The bytes of an asset, or nothing when it is missing.
std::optional<std::string> Read(std::string_view name);
bool Exists(std::string_view name);

/// Puts other bytes in place of one asset for the rest of the run, or takes it away with nothing,
/// without touching the content folder: tests damage content with it. A stand-in is read as it is.
void StandIn(std::string_view name, std::optional<std::string> bytes);

/// False when the content has not been baked or does not lie beside the executable's folder.
bool Available();

/// A file: address under which a browser finds the asset.
std::string Url(std::string_view name);

/// The content folder, without a closing slash.
const std::string& Folder();

}  // namespace Assets
