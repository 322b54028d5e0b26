/*
 * Splits an Ogg file into its pages by walking from header to header, and forges the length of the
 * sound by rewriting the last page. ClaimingFrames builds on OggPages, patches the granule
 * position and checksum in place, and joins the pages again.
 */
#include "support/ogg_pages.h"

#include <numeric>
#include <stdexcept>

namespace {

// Where a page header holds what is read or changed here, from the page's start.
constexpr size_t kGranuleAt = 6;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kHeaderSize = 27;

/// The CRC-32 of Ogg pages: polynomial 0x04c11db7, most significant bit first, starting at 0.
uint32_t PageChecksum(std::string_view page) {
  constexpr uint32_t kPolynomial = 0x04c11db7;
  uint32_t crc = 0;
  for (const char byte : page) {
    // Without the cast to uint8_t, a negative char would set bits above its own byte.
    crc ^= uint32_t(uint8_t(byte)) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000 ? crc << 1 ^ kPolynomial : crc << 1;
  }
  return crc;
}

void PutLittleEndian(std::string& bytes, size_t at, uint64_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes[at + i] = char(value >> 8 * i);
}

}  // namespace

std::vector<std::string> OggPages(std::string_view ogg) {
  std::vector<std::string> pages;
  for (size_t page = 0; page < ogg.size(); page += pages.back().size()) {
    if (ogg.substr(page, 4) != "OggS" || page + kHeaderSize > ogg.size()) {
      throw std::invalid_argument("not an Ogg file");
    }
    const std::string_view segments =
        ogg.substr(page + kHeaderSize, uint8_t(ogg[page + kSegmentCountAt]));
    // A page is its header, its segment table and the sum of that table: segments of 255 and 10
    // bytes give 27 + 2 + 265 = 294.
    const size_t size =
        std::accumulate(segments.begin(), segments.end(), kHeaderSize + segments.size(),
                        [](size_t sum, char lacing) { return sum + uint8_t(lacing); });
    pages.emplace_back(ogg.substr(page, size));
  }
  return pages;
}

std::string ClaimingFrames(std::string_view ogg, int64_t frames) {
  std::vector<std::string> pages = OggPages(ogg);
  std::string& last = pages.back();
  PutLittleEndian(last, kGranuleAt, frames, sizeof(int64_t));
  // The checksum is taken over the page with its own field zeroed, so this must come first.
  PutLittleEndian(last, kChecksumAt, 0, sizeof(uint32_t));
  PutLittleEndian(last, kChecksumAt, PageChecksum(last), sizeof(uint32_t));
  return std::accumulate(pages.begin(), pages.end(), std::string());
}
