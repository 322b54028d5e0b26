/*
 * Carries a bubble from its hidden start to its pop or fall, reports what it meets until it is
 * placed, and fits the frame's colliders to a board's width.
 */
#include "games/arcade/bubbles/pieces.h"

#include "core/helpers/routines.h"
#include "platform/scene/scenes.h"

namespace Bubbles {
namespace {

constexpr float kFallGravity = 2, kFallTime = 3;

}  // namespace

void Bubble::Place() {
  placed_ = true;
  collider->radius = kReach;
}

void Bubble::Appear(float wait) {
  pivot->SetLocalScale(0);
  appearing_ = StartSequence(Routines::Do(wait, [this] { animator->Play("Appear"); }));
}

// Does nothing once the wait is over, so callers need not know whether the ball already shows.
void Bubble::AppearNow() {
  if (!appearing_.IsRunning()) return;
  appearing_.Stop();
  animator->Play("Appear");
}

void Bubble::Shine() {
  if (!appearing_.IsRunning()) animator->Play("Shine");
}

void Bubble::Pop() {
  Spawn(popParticlePrefab()).SetPosition(node().Position());
  Destroy(node());
}

void Bubble::Fall() {
  node().Add<RigidBody>().gravityScale = kFallGravity;
  // Without its collider, a falling bubble cannot stop the next shot or the aim ray.
  Destroy(*collider);
  Destroy(node(), kFallTime);
}

void Bubble::OnCollisionEnter(Collider& other) {
  if (auto* role = other.node().Get<WildCard>(); role && !placed_) touched(*this, *role);
}

// The walls are one unit thick, so standing on the edges they keep a ball's middle half a bubble
// in.
void ColliderGroup::SetWidth(float width) {
  frame->SetSize({width, frame->Size().y});
  leftWall->SetLocalPosition({-width / 2, 0});
  rightWall->SetLocalPosition({width / 2, 0});
  detectionCollider->size.x = ceillingCollider->size.x = width;
  // The ceiling hangs from the board's left corner, so its middle is half a width along.
  ceillingCollider->offset.x = width / 2;
}

}  // namespace Bubbles
