/*
 * Fills hearts up to the lives left, and keeps the background layers moving and wrapping.
 */
#include "games/arcade/runner/displays.h"

#include "games/arcade/runner/controller.h"

namespace Runner {

void Lifes::SetLifes(int amount) {
  for (int i = 0; i < std::ssize(lifes); ++i)
    lifes[i]->sprite = i < amount ? life_full : life_empty;
}

void RunnerParallax::OnUpdate() {
  // Measured against the parent, but the jump goes to the world x of the start.
  if (node().LocalPosition().x <= -kPeriod) {
    Vec3 position = node().Position();
    position.x = iniciParallax->Position().x;
    node().SetPosition(position);
  }
  SetMoving(controller->player_moves);
}

void RunnerParallax::SetMoving(bool moving) {
  node().Get<RigidBody>()->velocity = Vec2(moving ? -vel : 0, 0);
}

}  // namespace Runner
