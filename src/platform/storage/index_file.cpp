/*
 * Splits an index into lines and fields that are views of its text, and gives each line to the
 * caller's reader, stopping at the first fault. The text lives only as long as the call to `Read`,
 * so a line reader must copy whatever it keeps. `Number` turns a single field into a float for
 * such readers.
 */
#include "platform/storage/index_file.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/storage/assets.h"

namespace IndexFile {

std::optional<std::string> Read(std::string_view name, size_t fields, const LineReader& line) {
  // The baker writes each index anew whenever it differs from what it should be.
  const auto refuse = [name](std::string_view why) {
    return fmt::format("The content file {} cannot be used: {}; run `make build`", name, why);
  };
  const Assets::Reading reading = Assets::ReadQuietly(name);
  if (reading.damaged) return refuse("it " + reading.refusal);
  if (!reading.bytes) return refuse("it is missing");
  const std::string_view text = *reading.bytes;
  if (text.empty()) return refuse("it is empty");

  std::vector<std::string_view> parts;
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    ++number;
    const size_t end = text.find('\n', start);
    if (end == text.npos) return refuse(fmt::format("line {} is cut short", number));
    const std::string_view whole = text.substr(start, end - start);
    parts.clear();
    for (size_t at = 0;;) {
      const size_t tab = whole.find('\t', at);
      // For the last field `tab` is npos, and the huge count is cut to the end of the line. Empty
      // fields count: "a\t\tb" gives three.
      parts.push_back(whole.substr(at, tab - at));
      if (tab == whole.npos) break;
      at = tab + 1;
    }
    if (parts.size() != fields) {
      return refuse(fmt::format("line {} has {} field{}, where {} are wanted", number, parts.size(),
                                parts.size() == 1 ? "" : "s", fields));
    }
    if (const std::optional<std::string> fault = line(parts)) {
      return refuse(fmt::format("line {} {}", number, *fault));
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<float> Number(std::string_view field) {
  float number = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, number);
  // The whole field must be used up, so "1.5x" is refused. from_chars accepts "inf" and "nan",
  // which is why finiteness is checked too.
  if (field.empty() || error != std::errc() || stop != end || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

}  // namespace IndexFile
