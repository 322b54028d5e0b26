#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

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

/// An index read whole: its entries by their names, or why it cannot be used, as `Read` says it.
template <class Entry>
struct Table {
  std::map<std::string, Entry, std::less<>> entries;
  std::optional<std::string> fault;
};

/// Makes an entry of the fields after its name, or says why they cannot make one.
template <class Entry>
using EntryReader = std::function<std::variant<Entry, std::string>(std::string_view name, Fields)>;

/// Reads an index whose first field names each entry, once and never empty, and whose other
/// `fields - 1` fields `entry` reads.
template <class Entry>
Table<Entry> ReadTable(std::string_view name, size_t fields, const EntryReader<Entry>& entry) {
  Table<Entry> table;
  table.fault = Read(name, fields, [&](Fields line) -> std::optional<std::string> {
    const std::string_view entryName = line[0];
    if (entryName.empty()) return "has no name";
    std::variant<Entry, std::string> read = entry(entryName, line.subspan(1));
    if (auto* fault = std::get_if<std::string>(&read)) return std::move(*fault);
    if (!table.entries.try_emplace(std::string(entryName), std::get<Entry>(std::move(read)))
             .second) {
      return fmt::format("names \"{}\" a second time", entryName);
    }
    return std::nullopt;
  });
  return table;
}

}  // namespace IndexFile
