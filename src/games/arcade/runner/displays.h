#pragma once

#include "core/manager_sound.h"
#include "platform/animation/animator.h"
#include "platform/render/image.h"

// What travels with the camera.
namespace Runner {

class Controller;

/// The countdown, driven by the events of its animation.
class Counter final : public Component {
 public:
  AudioClip numberSound, goSound;

  void AnimationNumberSoundEvent() const { ManagerSound::PlayEffect(numberSound); }
  void AnimationGoSoundEvent() const { ManagerSound::PlayEffect(goSound); }
  void AnimationDeathEvent() const { Destroy(node()); }
};

class Lifes final : public Component {
 public:
  std::vector<Ref<Image>> lifes;
  Ref<Animator> animator;
  Sprite life_full, life_empty;

  void SetLifes(int amount);
  void PlayAnimation(const std::string& animation) { animator->Play(animation); }
};

/// A layer of the background, whose picture repeats every `kPeriod` units.
class RunnerParallax final : public Component {
 public:
  static constexpr float kPeriod = 20;

  int vel = 5;              ///< Units a second, leftwards.
  Ref<Node> iniciParallax;  ///< Where it jumps back to.
  Ref<Controller> controller;

 private:
  void OnFirstFrame() override { SetMoving(true); }
  void OnUpdate() override;
  void SetMoving(bool moving);
};

}  // namespace Runner
