/*
 * Keeps a single card moving by remembering the last centred one in a static that all cards share.
 */
#include "menu/carousel/card.h"

#include "core/manager_sound.h"

namespace Menu {

void HorizontalScrollButtonSpine::SetSpineAnimation(bool animated) {
  skeletonAnimation->SetAnimation(0, animated ? "idle" : "reset", animated);
}

void HorizontalScrollButtonSpine::SetColor(Color frame, Color background) {
  spriteFrame->color = frame;
  spriteRenderer->color = background;
}

void HorizontalScrollButtonSpine::Initialize(int, bool is_center) {
  SetSpineAnimation(is_center);
  // Or the first card would go on moving at the side.
  if (is_center) last_centered = this;
}

void HorizontalScrollButtonSpine::OnCenterPosition() {
  // The same card centred again neither ticks nor restarts its animation.
  if (last_centered == this) return;
  // Null until a card has been centred.
  if (last_centered) last_centered->SetSpineAnimation(false);
  ManagerSound::PlayEffect(scrollSound);
  SetSpineAnimation(true);
  last_centered = this;
}

}  // namespace Menu
