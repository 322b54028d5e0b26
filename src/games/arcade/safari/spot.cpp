/*
 * Plays one visit of an animal: it grows out of its hiding place, waits, and shrinks back. The
 * shown flag spans the whole visit, and the controller picks among spots where it is false, so two
 * visits do not overlap in one spot.
 */
#include "games/arcade/safari/spot.h"

#include "core/helpers/routines.h"

namespace Safari {

void Spot::ShowAnimal(int index, const Animal& looks, float duration) {
  animal = index;
  shown = true;
  graphic->SetData(looks.skeletonDataAsset);
  graphic->SetAnimation(0, looks.animationName, true);
  graphic->SetEnabled(true);
  StartSequence(Visit(looks, duration));
}

// The looks are taken by value, because a reference could dangle once the coroutine is suspended.
Sequence Spot::Visit(Animal looks, float duration) {
  const SequenceHandle comingOut = StartSequence(ShowRoutine(looks, true));
  co_await Seconds(duration);
  // With a duration shorter than 1 / showSpeed the animal would still be coming out, and both
  // movements would set the same pose.
  comingOut.Stop();
  co_await ShowRoutine(looks, false);
  graphic->SetEnabled(false);
  shown = false;
}

// A flipped animal turns round on its way out, and again on its way back.
Sequence Spot::ShowRoutine(Animal looks, bool show) {
  const float size = sizeFactor * looks.sizeFactor;
  const Vec3 hidden = Vec3{1, 1, 1} * hideSize * size;
  // Two flips cancel out, so only one of them mirrors the animal.
  const Vec3 full{flipped != looks.flipped ? -size : size, size, size};
  const auto pose = [=, this](float t) {
    const float out = show ? t : 1 - t;
    graphic->node().SetLocalPosition(Lerp(hidePosition, outPosition, out));
    graphic->node().SetLocalScale(Lerp(hidden, full, out));
  };
  pose(0);
  co_await Routines::While(1 / showSpeed, pose);
}

}  // namespace Safari
