#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The list that the baker writes beside the content: every file that the game reads, with its size
/// and checksum. A line is "name\tsize\tchecksum\n", the checksum in eight hexadecimal digits, and
/// the lines are sorted by name. The last line names the list itself and gives the size and
/// checksum of all the lines above it, so a list that was cut short or changed is found out.
class ContentList {
 public:
  static constexpr std::string_view kName = "files.tsv";

  struct Entry {
    size_t size = 0;
    uint32_t checksum = 0;
  };

  /// The list in `text`, or nothing when it is damaged.
  static std::optional<ContentList> Parse(std::string text);

  static uint32_t Checksum(std::string_view bytes);

  /// Why the file of this name, which is there with `size` bytes, may not be read, or nothing when
  /// it may. `bytes` are what was read of it: nothing when its size alone refuses it, so that a
  /// file far larger than the list says is never read.
  std::optional<std::string> Fault(std::string_view name, size_t size,
                                   const std::optional<std::string>& bytes) const;

  /// The listed entry, or nothing for a name that the list does not hold.
  const Entry* Find(std::string_view name) const;

 private:
  /// A name is kept as its place in the text: the game reads the list before its first frame, and
  /// a few thousand names, each in a string of its own, would take longer to make than to check.
  struct Line {
    uint32_t start = 0;
    uint32_t length = 0;
    Entry entry;
  };

  std::string_view NameOf(const Line& line) const {
    return {text_.data() + line.start, line.length};
  }

  std::string text_;
  std::vector<Line> lines_;
};
