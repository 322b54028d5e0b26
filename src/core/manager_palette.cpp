/*
 * Converts between ink percentages, packed numbers, hex text and colours whose channels run from 0
 * to 1.
 */
#include "core/manager_palette.h"

#include <charconv>

#include "platform/base/log.h"

namespace {

constexpr int kFullByte = 255;
constexpr size_t kHexDigits = 6;

}  // namespace

Color ManagerPalette::CMYK2Color(int c, int m, int y, int k) {
  const auto light = [](int ink) { return 1 - Fraction(ink, 100); };
  // Black dims what each ink lets through: c 50 and k 20 leave a red of 0.5 * 0.8 = 0.4.
  return {light(c) * light(k), light(m) * light(k), light(y) * light(k), 1};
}

Color ManagerPalette::Hex2Color(int hex, uint8_t alpha) {
  return Color::Hex(hex).WithAlpha(Fraction(alpha, kFullByte));
}

Color ManagerPalette::Hex2Color(std::string_view hex) {
  uint32_t rgb = 0;
  if (hex.size() >= kHexDigits) {
    const char* end = hex.data() + kHexDigits;
    // All six characters must be digits: "FF80G0" stops at the G and is refused, and so is text
    // that starts with "#".
    if (std::from_chars(hex.data(), end, rgb, 16).ptr == end) return Color::Hex(rgb);
  }
  Log::Error("Not a colour: {}", hex);
  return kBlack;
}

std::string ManagerPalette::Color2Hex(Color color) {
  // Clamping keeps a channel of 1.2 at FF instead of three digits; 0.5 gives 127.5, which rounds
  // to 128, or 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * kFullByte); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}
