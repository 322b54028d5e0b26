/*
 * Spoils compressed pixels inside a PNG while keeping its chunk structure and checksum valid.
 */
#include "support/png_chunks.h"

#include <cstdint>
#include <string_view>

#include "platform/storage/content_list.h"

std::string WithWrongPixels(std::string png) {
  constexpr size_t kLength = 4, kType = 4, kZlibHeader = 2;
  const size_t type = png.find("IDAT");
  size_t length = 0;
  for (size_t i = type - kLength; i < type; ++i) length = length << 8 | uint8_t(png[i]);
  // The zlib header stays intact, so the damage begins in the compressed data.
  for (size_t i = type + kType + kZlibHeader; i < type + kType + length; i += 2) png[i] ^= 0x55;
  uint32_t checksum = ContentList::Checksum(std::string_view(png).substr(type, kType + length));
  // Stored big-endian, hence filled from the last byte backwards.
  for (size_t i = type + kType + length + 4; i-- > type + kType + length; checksum >>= 8) {
    png[i] = static_cast<char>(checksum);
  }
  return png;
}
