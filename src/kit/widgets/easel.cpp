/*
 * Fits a board and the character on its left to the screen's proportions, by fixing the board's
 * right edge first and giving the character what is left.
 */
#include "kit/widgets/easel.h"

#include "platform/render/screen.h"

namespace {

constexpr float kMargin = 20;
constexpr float kBackButtonWidth = 135;
constexpr float kRoomyWidth = 1300;  // From here on the board may rise beside the back button.
constexpr float kRoomyScale = 1.08f;
constexpr float kFullSizeStrip = 350;
constexpr float kFeetHeight = -325;

}  // namespace

EaselLayout LayOutEasel(Vec2 boardSize) {
  const float width = kDesignSize.y * Screen::Size().x / Screen::Size().y;
  const bool roomy = width >= kRoomyWidth;
  const float scale = roomy ? kRoomyScale : 1;
  const Vec2 board = boardSize * scale;

  const float rightmost = width / 2 - (roomy ? kBackButtonWidth : kMargin);
  // Centres the board and a full strip together if that fits. A 740 board on a width of 1000 has
  // 545 cut to 480, so its left is -260, the strip 240 and the character's scale 0.69.
  const float right = std::min((board.x + kFullSizeStrip) / 2, rightmost);
  const float left = right - board.x;
  const float strip = std::min(kFullSizeStrip, left + width / 2);
  const Vec2 middle{left + board.x / 2, (board.y - kDesignSize.y) / 2 + kMargin};
  return {
      .board = {.position = middle, .size = boardSize, .scale = scale},
      .character = {.position = {left - strip / 2, kFeetHeight}, .scale = strip / kFullSizeStrip}};
}
