#pragma once

#include "kit/scroll/horizontal_scroll.h"
#include "platform/animation/skeleton.h"
#include "platform/audio/audio_clip.h"

namespace Menu {

/// A character's card on the carousel. Only the one at the centre moves.
class HorizontalScrollButtonSpine final : public HorizontalScrollButton {
 public:
  static inline AudioClip scrollSound;
  static inline Ref<HorizontalScrollButtonSpine> last_centered;

  Ref<Skeleton> skeletonAnimation;
  Ref<Graphic> spriteFrame;
  Ref<SortingGroup> sortingGroup;

  void SetSpineAnimation(bool animated);
  void SetColor(Color frame, Color background);

  void Initialize(int n, bool is_center) override;
  void SetSortingOrder(int n) override { sortingGroup->order = n; }
  void OnCenterPosition() override;
};

}  // namespace Menu
