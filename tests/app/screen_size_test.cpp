/*
 * Checks that a display narrower than 1.2 to 1 keeps its width and loses height, while one at
 * least that wide is used whole.
 */
#include "app/screen_size.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenSize, AFullScreenTooNarrowForEveryGameBecomesTheLargestWindowThatFits) {
  const struct {
    Vec2 display, window;
  } cases[] = {
      {{1920, 1080}, {1920, 1080}}, {{1024, 768}, {1024, 768}},   {{1280, 1024}, {1280, 1024}},
      {{1200, 1000}, {1200, 1000}}, {{5120, 1440}, {5120, 1440}}, {{1000, 1000}, {1000, 833}},
      {{1080, 1920}, {1080, 900}},  {{1199, 1000}, {1199, 999}},
  };
  for (const auto& [display, window] : cases) {
    const Vec2 fitted = WindowFittingEveryLevel(display);
    EXPECT_TRUE(fitted.x == window.x && fitted.y == window.y)
        << display.x << "x" << display.y << " gives " << fitted.x << "x" << fitted.y;
    // 1000 / 1.2 is 833.3 and the height is rounded down, as 834 would make the window too narrow
    // again.
    EXPECT_TRUE(FitsEveryLevel(fitted));
  }
}

}  // namespace
