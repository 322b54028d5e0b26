/*
 * Joins up to three dots in one touch, then lifts and leaves the rest to later moves.
 */
#include "games/paths/dots/controller.h"
#include "playtest/player.h"

namespace {

constexpr float kLookAtTheDots = 1;
constexpr int kDotsPerTouch = 3;

void MakeMove(Dots::Controller& game) {
  const Ref<Dots::Drawing> drawing = game.current_drawing_s;
  if (!drawing || !drawing->currentDot || drawing->done) return;
  Child::Wait(kLookAtTheDots);

  Child::Press(ScreenPoint(drawing->currentDot->node()));
  // `currentDot` is read afresh for each step, and `done` ends the loop before a further dot is
  // asked for.
  for (int i = 0; i < kDotsPerTouch && !drawing->done; ++i) {
    Child::MoveTo(ScreenPoint(drawing->currentDot->NextDot->node()));
  }
  Child::Lift();
}

const Player kPlayer = Player::For<Dots::Controller>(MakeMove);

}  // namespace
