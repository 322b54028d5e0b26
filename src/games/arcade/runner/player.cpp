/*
 * Works out the character's state afresh each frame from a ray to the ground and the vertical
 * speed. The animation follows from that state and the controller's flags, and is set only when it
 * changes. Touching a floor is passed on through OnCollision.
 */
#include "games/arcade/runner/player.h"

#include "games/arcade/runner/controller.h"

namespace Runner {

std::optional<RayHit> Player::Probe(float distance) const {
  constexpr Vec2 kUp{0, 1};
  // The ray starts one unit up, so a distance of 1.12 ends 0.12 below the feet.
  return Physics::RayCast(node().Position().xy() + kUp, -kUp, distance, LayerMask(kGroundLayer));
}

void Player::OnFirstFrame() {
  playerSkeleton->SetAnimation(0, "idle", true);
  state = State::Grounded;
  groundedDistance = Controller::Instance->floorDetectionDistance;
}

void Player::OnUpdate() {
  state = FindState();
  const std::string_view animation = FindAnimation();
  if (animation == playerSkeleton->CurrentAnimation()) return;
  // Loops on the ground; in the air it plays once.
  playerSkeleton->SetAnimation(0, animation, state == State::Grounded);
}

void Player::OnCollisionEnter(Collider& other) {
  if (other.node().Get<Floor>()) OnCollision();
}

Player::State Player::FindState() const {
  if (Grounded()) return State::Grounded;
  if (std::abs(rb->velocity.y) <= thresholdJump) return State::Midwards;
  return rb->velocity.y > 0 ? State::Upwards : State::Falling;
}

std::string_view Player::FindAnimation() const {
  const Controller& game = *Controller::Instance;
  if (game.victory) return "win";
  if (state == State::Grounded) return game.player_moves ? "dash" : "idle";
  return state == State::Upwards ? "jump_up" : state == State::Midwards ? "jump_mid" : "jump_down";
}

}  // namespace Runner
