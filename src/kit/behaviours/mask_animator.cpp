/*
 * Steps a Mask through its sprites in a sequence, one run at a time.
 */
#include "kit/behaviours/mask_animator.h"

#include "platform/render/mask.h"

void MaskAnimator::StartAnimation() {
  StopAllSequences();
  StartSequence(Animate());
}

Sequence MaskAnimator::Animate() {
  const Ref<Mask> mask = node().Get<Mask>();
  do {
    for (size_t frame = 0; frame < sprites.size(); ++frame) {
      mask->sprite = sprites[frame];
      co_await Seconds(frameDuration);
    }
  } while (loop && !sprites.empty());
  // A looping run gets here only when it has no sprites, and then destroys nothing.
  if (selfDestroy && !loop) Destroy(rootObject);
}
