#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

/// Gives the Mask of its node one sprite after another.
class MaskAnimator final : public Component {
 public:
  float frameDuration = 0.1f;  ///< In seconds.
  std::vector<Sprite> sprites;
  bool loop = false;
  bool selfDestroy = false;  ///< Destroys `rootObject` after the last frame.
  Ref<Node> rootObject;

  void SetSprites(std::vector<Sprite> frames) { sprites = std::move(frames); }
  void SetFrameDuration(float seconds) { frameDuration = seconds; }

  /// Starts from the first frame, in place of a run that is under way.
  void StartAnimation();

 private:
  Sequence Animate();
};
