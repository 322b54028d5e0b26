/*
 * Shows and fades the board's pieces, and hands a cell's pointer events to the controller together
 * with the cell's place.
 */
#include "games/paths/flow/pieces.h"

#include "games/paths/flow/controller.h"

namespace Flow {
namespace {

constexpr float kFadeTime = 0.4f;

}  // namespace

void Portal::Show() {
  SetSpritesActive(true);
  animator->Play("Show");
}

void Portal::SetSpritesActive(bool active) {
  sprite_frame->node().SetActive(active);
  sprite_center->node().SetActive(active);
}

void Cell::Init() {
  centerColor_ = centerSprite->color;
  frameColor_ = frameSprite->color;
}

void Cell::FadeIn() {
  StartSequence(Routines::While(kFadeTime, [this](float t) { SetOpacity(Clamp01(t)); }));
}

void Cell::FadeOut() {
  StartSequence(Routines::While(kFadeTime, [this](float t) { SetOpacity(Clamp01(1 - t)); }));
}

// Scales the alphas saved by Init, not the current ones, so repeated calls do not compound: a
// frame saved at 0.8 gets 0.4 at opacity 0.5. Walls take the opacity as it is.
void Cell::SetOpacity(float opacity) {
  centerSprite->color = kWhite.WithAlpha(centerColor_.a * opacity);
  frameSprite->color = frameColor_.WithAlpha(frameColor_.a * opacity);
  for (const Ref<Wall>& wall : walls) wall->SetOpacity(opacity);
}

void Cell::OnPress() { controller->CellPress(place); }
void Cell::OnPointerEnter() { controller->CellEnter(place); }
void Cell::OnRelease() { controller->CellRelease(); }

}  // namespace Flow
