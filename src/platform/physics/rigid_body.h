#pragma once

#include "platform/physics/collider.h"

/// Moves its node in the world's plane, with the colliders of that same node. It never turns.
/// Moving the node by hand, or its parent, carries the body along.
class RigidBody final : public Component, public Registered<RigidBody> {
 public:
  Vec2 velocity;  ///< World units a second.
  float mass = 1;
  float gravityScale = 1;   ///< Gravity is 9.81 units a second squared, downwards.
  bool kinematic = false;   ///< It keeps its velocity, whatever it meets.
  bool continuous = false;  ///< Even at great speed it passes through no other moving body.

  void AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / mass;
  }
};

/// A component hears the contacts of its node's colliders by also deriving from this. They come
/// after the physics step, so it may change or destroy anything.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  /// Two solid colliders have met.
  virtual void OnCollisionEnter([[maybe_unused]] Collider& other) {}

  /// One of the two is a trigger.
  virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}
};
