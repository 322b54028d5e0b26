#pragma once

#include <array>

#include "kit/widgets/widgets.h"
#include "menu/bar/resources.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"

namespace Menu {

/// The offer of one pet: its picture behind a lock, and its price.
class MapPopup final : public Component {
 public:
  template <class T>
  using PerKind = std::array<T, Resources::kKinds>;

  Ref<Animator> animator;  ///< With "Show" and "Hide".
  Ref<Node> lockTransform;
  Ref<Image> image;
  float disabledAlpha = 0.5f;
  PerKind<Ref<Text>> texts;
  PerKind<Ref<Node>> canvasGroups;
  RoundButton buyButton;
  Ref<Skeleton> lockSpine;  ///< With "idle" and "open".

  void PlayAnimation(const std::string& state) { animator->Play(state); }
  void PlayIdleAnimation() { PlayOnLock("idle"); }
  void PlayLockAnimation() { PlayOnLock("open"); }
  void SetTexts(const PerKind<std::string>& prices);
  void SetEnables(const PerKind<bool>& covered);
  void SetSprite(const Sprite& sprite) { image->sprite = sprite; }
  void SetButtonEnabled(bool enabled);

 private:
  void PlayOnLock(std::string_view animation);
};

}  // namespace Menu
