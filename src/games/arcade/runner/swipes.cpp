/*
 * Turns a vertical drag of the left button into a jump or a drop through the floor. Each swipe
 * first runs the handler set for it, then acts only if there is ground within reach. A drop leaves
 * the floor open until PlayerOnCollision makes it solid again.
 */
#include "games/arcade/runner/controller.h"
#include "platform/input/input.h"

namespace Runner {
namespace {

/// Takes a copy, because the handler clears itself while it runs.
void RunIfSet(Action handler) {
  if (handler) handler();
}

}  // namespace

void Controller::ReadSwipe() {
  if (Input::WentDown(MouseButton::Left)) swipeStart_ = Input::PointerPosition().y;
  if (Input::WentUp(MouseButton::Left)) SwipeFinish();
}

void Controller::SwipeFinish() {
  // Taking the start also clears it, so a release without a press does nothing.
  const std::optional<float> start = std::exchange(swipeStart_, std::nullopt);
  if (!start) return;
  const float rise = Input::PointerPosition().y - *start;
  // A drag no longer than swipeDistance_, either way, is ignored.
  if (rise > swipeDistance_) SwipeUp();
  if (rise < -swipeDistance_) SwipeDown();
}

void Controller::SwipeUp() {
  RunIfSet(OnSwipeUp);
  if (StandingInFloor()) playerRb_->AddImpulse({0, jump});
}

void Controller::SwipeDown() {
  RunIfSet(OnSwipeDown);
  const auto [isPassable, hit, floor] = StandingInStraspassableFloor();
  if (!isPassable) return;
  swipeCollisionDisabled_ = true;
  swipeCollider_ = hit.collider;
  swipeFloorDisabled_ = floor;
  SetOpenedFloorSolid(false);
}

void Controller::PlayerOnCollision() {
  if (std::exchange(swipeCollisionDisabled_, false)) SetOpenedFloorSolid(true);
}

void Controller::SetOpenedFloorSolid(bool solid) {
  if (!swipeFloorDisabled_) return;  // It went with its segment.
  swipeCollider_->SetEnabled(solid);
  // What is connected to the floor opens and closes with it.
  if (swipeFloorDisabled_->connected_to) swipeFloorDisabled_->connected_to->SetEnabled(solid);
}

bool Controller::StandingInFloor() const {
  return player->Probe(floorDetectionDistance).has_value();
}

Trio<bool, RayHit, Ref<Floor>> Controller::StandingInStraspassableFloor() const {
  const std::optional<RayHit> hit = player->Probe(floorDetectionDistance);
  // The first value is then false, so SwipeDown opens nothing in mid-air.
  if (!hit) return {};
  Floor* floor = hit->collider->node().Get<Floor>();
  return {floor && floor->is_traspassable, *hit, floor};
}

}  // namespace Runner
