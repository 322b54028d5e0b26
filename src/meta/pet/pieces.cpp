/*
 * Animates the bars and the tray, and passes presses on the tray's things to the Tamagochi
 * instance. The movements run as sequences that mix from the present value towards a target.
 */
#include "meta/pet/pieces.h"

#include "core/helpers/routines.h"
#include "meta/pet/tamagochi.h"
#include "platform/time/time.h"

namespace Menu {

void TamagochiBar::SetFill(float value, float duration) {
  targetValue_ = value;
  if (!routine_.IsRunning()) routine_ = StartSequence(EaseFill(duration));
}

Sequence TamagochiBar::EaseFill(float duration) {
  // Here t is in seconds, and each step covers that share of the gap still left: at 0.2, a gap of
  // 0.1 closes by 0.02. The loop alone would stop short of the target.
  for (float t = 0; t < duration; t += Time::Delta()) {
    SetFill(Lerp(fillImage->fillAmount, targetValue_, t));
    co_await NextFrame();
  }
  SetFill(targetValue_);  // A target set in the last moment must not leave a full bar short.
}

void TamagochiBar::MoveY(float height) {
  StartSequence(Routines::While(moveDuration, [this, height](float t) {
    contentRT->SetLocalPosition({0, Lerp(contentRT->LocalPosition().y, height, t)});
  }));
}

void TamagochiPanel::SetHeight(float height) {
  // A fold that is still running would pull against the unfolding that OpenPanel starts.
  scaling_.Stop();
  scaling_ = StartSequence(Routines::While(scalingDuration, [this, height](float t) {
    node().SetSize({node().Size().x, Lerp(node().Size().y, height, t)});
  }));
}

void TamagochiPanel::SetImages(const Sprite& s1, const Sprite& s2, const Sprite& s3) {
  const std::array sprites{s1, s2, s3};
  const int shown = s3 ? kItems : kItems - 1;
  for (int i = 0; i < kItems; ++i) {
    images[i]->sprite = sprites[i];
    Node& holder = images[i]->node().Parent()->SetActive(i < shown);
    // Centres the shown holders: at a width of 110, three stand at -110, 0 and 110, and two at -55
    // and 55.
    holder.SetAnchoredPosition({(i - (shown - 1) / 2.f) * holder.Size().x, 0});
  }
}

void TamagochiPanel::ClearSelection() {
  for (const Ref<Graphic>& selection : selections) selection->SetEnabled(false);
}

void TamagochiItem::OnPress() { Tamagochi::Instance->ItemDown(item_id); }
void TamagochiItem::OnRelease() { Tamagochi::Instance->ItemUp(item_id); }

}  // namespace Menu
