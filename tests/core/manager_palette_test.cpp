/*
 * Checks colour conversions, where malformed hex text gives black and one logged error each time.
 */
#include "core/manager_palette.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

TEST(ManagerPalette, ConvertsColours) {
  EXPECT_EQ(ManagerPalette::Color2Hex(ManagerPalette::Hex2Color("ff800A")), "#FF800A");
  EXPECT_EQ(ManagerPalette::Hex2Color(0x00FF00, 51), (Color{0, 1, 0, 0.2f}));
  // Half black halves what each ink leaves: 0.5 * (1 - 0.5) is 0.25 for green.
  EXPECT_EQ(ManagerPalette::CMYK2Color(0, 50, 100, 50), (Color{0.5, 0.25, 0, 1}));
  for (const char* bad : {"FF80", "#FF8000"}) EXPECT_EQ(ManagerPalette::Hex2Color(bad), kBlack);
  EXPECT_EQ(Log::TakeErrors().size(), 2u);
}
