#pragma once

#include "platform/animation/animator.h"

/// The change of scene: an overlay covers the screen, loads the target, uncovers it and goes.
class Transition final : public Component {
 public:
  Ref<Animator> transitionsAnimator;  ///< With the states "In" and "Out".
  float durationIn = 0.5f;
  float durationOut = 0.5f;

  /// Returns at once. While the overlay is still covering, a call only replaces the target.
  static void GoToScene(const std::string& scene, bool useAnimation);

  /// From the call until the target has loaded.
  static bool IsUnderWay() { return underWay_; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartSequence(Run()); }
  Sequence Run();

  static inline std::string nextScene_;
  static inline bool underWay_ = false;
};

/// Registers the two overlays, "Transition" and "FadeScreen".
void RegisterTransitionScenes();
