#include "platform/storage/content_list.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr int kChecksumDigits = 8;

struct Row {
  std::string_view name;
  ContentList::Entry entry;
};

template <typename Number>
bool ReadNumber(std::string_view text, Number& number, int base) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  return !text.empty() && error == std::errc() && stop == end;
}

/// One line without its newline, or nothing when it is not "name\tsize\tchecksum".
std::optional<Row> ReadLine(std::string_view text) {
  const size_t first = text.find('\t'), second = text.find('\t', first + 1);
  if (first == 0 || second == text.npos || text.find('\t', second + 1) != text.npos) {
    return std::nullopt;
  }
  Row line{.name = text.substr(0, first)};
  const std::string_view checksum = text.substr(second + 1);
  if (!ReadNumber(text.substr(first + 1, second - first - 1), line.entry.size, 10) ||
      checksum.size() != kChecksumDigits || !ReadNumber(checksum, line.entry.checksum, 16)) {
    return std::nullopt;
  }
  return line;
}

}  // namespace

std::optional<ContentList> ContentList::Parse(std::string text) {
  ContentList list;
  list.text_ = std::move(text);
  const std::string_view all = list.text_;
  for (size_t start = 0; start < all.size();) {
    const size_t end = all.find('\n', start);
    if (end == all.npos) return std::nullopt;
    const std::optional<Row> line = ReadLine(all.substr(start, end - start));
    if (!line) return std::nullopt;
    if (end + 1 == all.size()) {
      const std::string_view above = all.substr(0, start);
      const bool whole = line->name == kName && line->entry.size == above.size() &&
                         line->entry.checksum == Checksum(above);
      return whole ? std::optional(std::move(list)) : std::nullopt;
    }
    // In order, and so with no name twice, for the search.
    if (!list.lines_.empty() && line->name <= list.NameOf(list.lines_.back())) return std::nullopt;
    list.lines_.push_back({.start = static_cast<uint32_t>(start),
                           .length = static_cast<uint32_t>(line->name.size()),
                           .entry = line->entry});
    start = end + 1;
  }
  return std::nullopt;
}

uint32_t ContentList::Checksum(std::string_view bytes) {
  // CRC-32, as zlib computes it: the game has zlib already, for its pictures, and the baker's
  // Python has it built in. XXH3 is about four times as quick, but a scene's files take a
  // millisecond or two to sum on one core, beside the tens that decoding them takes on all of them.
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::optional<std::string> ContentList::Fault(std::string_view name, size_t size,
                                              const std::optional<std::string>& bytes) const {
  const Entry* entry = Find(name);
  if (!entry) return "is not in the list";
  // Fewer bytes than the file said may be read when it is cut short meanwhile.
  const size_t had = bytes ? bytes->size() : size;
  if (had != entry->size || !bytes) {
    return fmt::format("has {} bytes, where the list says {}", had, entry->size);
  }
  if (Checksum(*bytes) != entry->checksum) return "differs from the list by its checksum";
  return std::nullopt;
}

const ContentList::Entry* ContentList::Find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(lines_, name, std::less<>(),
                                              [this](const Line& line) { return NameOf(line); });
  return found != lines_.end() && NameOf(*found) == name ? &found->entry : nullptr;
}
