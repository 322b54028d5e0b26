#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/image.h"

namespace Bubbles {

/// A flying ball is almost a point, and what it can touch is grown by its size instead. That way it
/// goes exactly where the aim line, which is a ray, says it will.
inline constexpr float kBallRadius = 0.03f;

/// How near a ball's middle comes to that of a bubble. Less than 1 lets it slip through gaps.
inline constexpr float kReach = 0.82f;

/// Marks what a flying ball can touch.
class WildCard : public Component {
 public:
  enum class Type { bubble, ceiling, wall };

  explicit WildCard(Type type) : type(type) {}

  const Type type;
};

/// On the board, in the cannon or carried by the character.
class Bubble final : public WildCard, public ContactListener {
 public:
  Bubble() : WildCard(Type::bubble) {}

  Ref<Animator> animator;  ///< With the states "Appear", "Shine" and "Hide".
  Ref<Image> spriteRenderer;
  Ref<Node> pivot;
  Ref<CircleCollider> collider;
  Template popParticlePrefab;
  int id = -1;  ///< Its colour.

  /// Raised when it meets something, as long as it is not placed.
  Event<Bubble&, WildCard&> touched;

  /// Makes it a bubble of the board.
  void Place();
  void Appear(float wait);

  /// Cuts the wait of Appear short.
  void AppearNow();
  void Hide() { animator->Play("Hide"); }
  void Shine();
  void Pop();
  void Fall();

 private:
  void OnCollisionEnter(Collider& other) override;

  SequenceHandle appearing_;
  bool placed_ = false;
};

/// The frame of the play field.
class ColliderGroup final : public Component {
 public:
  Ref<Node> frame, leftWall, rightWall;
  Ref<BoxCollider> detectionCollider, ceillingCollider;

  /// In bubbles.
  void SetWidth(float width);
};

}  // namespace Bubbles
