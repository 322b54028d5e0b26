#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The baker's indexes of the content, such as sprites.tsv: a line for each entry, with its fields
/// split by tabs. Each is read once, whole, and every line is checked before any of it is used.
namespace IndexFile {

using Fields = std::span<const std::string_view>;

/// Takes one line's fields, and gives why they cannot be used, such as "names \"kit/hand\" a second
/// time", or nothing when they can.
using LineReader = std::function<std::optional<std::string>(Fields)>;

/// Reads the index through the content's list, and gives `line` each line in turn, which has
/// `fields` fields. The answer is why the index cannot be used, in one line that names the file and
/// the line at fault: "The content file clips.tsv cannot be used: line 12 has 1 field, where 2
/// are wanted; run `make build`". It is nothing when the index can be used, and logs nothing.
std::optional<std::string> Read(std::string_view name, size_t fields, const LineReader& line);

/// The number that is the whole field, when it is finite.
std::optional<float> Number(std::string_view field);

}  // namespace IndexFile
