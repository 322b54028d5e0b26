#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace Runner {

/// The layer of all that can be stood on. The ground probes see nothing else.
inline constexpr int kGroundLayer = 2;

/// Pipes and instructions answer only to a node of this name.
inline constexpr std::string_view kPlayerName = "Player";

/// The running character. Its node is at its feet.
class Player final : public Component, public ContactListener {
 public:
  enum class State { Grounded, Upwards, Midwards, Falling };
  using PlayerEvent = Event<>;

  Ref<Animator> animator;
  Ref<RigidBody> rb;
  PlayerEvent OnCollision;  ///< It has touched a floor.
  Ref<Skeleton> playerSkeleton;
  float thresholdJump = 0.1f;  ///< Slower than this, up or down, it is at the top of its jump.
  float groundedDistance = 0.1f;
  State state = State::Grounded;

  /// What lies within `distance` below a point one unit above the feet.
  std::optional<RayHit> Probe(float distance) const;
  bool Grounded() const { return Probe(groundedDistance).has_value(); }

  void StartInmortalAnimation() { animator->Play("Inmortal"); }
  void FinishInmortalAnimation() { animator->Play("Idle"); }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnCollisionEnter(Collider& other) override;
  State FindState() const;
  std::string_view FindAnimation() const;
};

}  // namespace Runner
