#pragma once

#include "core/manager_sound.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

// What the player meets in a segment.
namespace Runner {

class Floor final : public Component {
 public:
  bool is_traspassable = false;  ///< A swipe down drops the player through it.
  Ref<Collider> connected_to;    ///< Opens and closes together with the floor.
};

/// An obstacle, with a trigger in front and a solid top. It hurts once.
class Pipe final : public Component, public ContactListener {
 public:
  AudioClip sound_effect;
  Ref<Collider> collider, collider_top;
  Ref<Animator> animator;

 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

/// The solid bottom of a hole.
class Gap final : public Component, public ContactListener {
  void OnCollisionEnter(Collider& other) override;
};

class Point final : public Component, public ContactListener {
 public:
  Ref<Collider> collider;
  Ref<Animator> animator;

  void PickUpAnimation() { animator->Play("Pick"); }

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Harmless: it only bends when the player brushes past.
class Flower final : public Component, public ContactListener {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string spineAnimationIdle = "Idle";
  std::string spineAnimationHit = "Hit";
  float spineAnimationHitDuration = 0.5f;
  Ref<Collider> collider;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Halts the run, once, until the child has made the swipe that it shows.
class Instruction : public Component, public ContactListener {
 public:
  Ref<Collider> collider;
  Ref<Animator> animator;

 private:
  /// The controller's handler for that swipe.
  virtual Action& Awaited() const = 0;
  void OnTriggerEnter(Collider& other) override;
  void OnSwipe();
};

class InstructionSwipeUp final : public Instruction {
  Action& Awaited() const override;
};

class InstructionSwipeDown final : public Instruction {
  Action& Awaited() const override;
};

}  // namespace Runner
