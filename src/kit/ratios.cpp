/*
 * Compares the screen with the design size: 4:3, about 1.33, counts as squared, and 16:9 does not.
 */
#include "kit/ratios.h"

#include "platform/render/screen.h"

void Ratios::Initialize() {
  constexpr float kSquaredBelow = 1.55f;
  ratioY = Screen::Height() / editorY;
  ratioX = Screen::Width() / editorX;
  height_to_width = Screen::Aspect();
  squared = height_to_width < kSquaredBelow;
}
