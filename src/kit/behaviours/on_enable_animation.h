#pragma once

#include "platform/animation/animator.h"

/// Plays a state of its node's Animator each time it is enabled.
class OnEnableAnimation final : public Component {
 public:
  std::string animationName;  ///< Empty plays nothing.

 private:
  void OnEnable() override {
    if (!animationName.empty()) Ref(node().Get<Animator>())->Play(animationName);
  }
};
