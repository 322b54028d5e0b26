/*
 * Turns the player's contacts into calls on the Controller, which counts the lives and points.
 * Pipes, points, flowers and instructions switch their colliders off at the contact that sets them
 * off, so each acts once, while a gap acts again at each landing. An instruction also borrows one
 * of the controller's swipe handlers and keeps player_moves false until that swipe comes.
 */
#include "games/arcade/runner/actors.h"

#include "games/arcade/runner/controller.h"
#include "platform/base/random.h"

namespace Runner {

void Pipe::OnFirstFrame() {
  // Needs one trigger and one solid collider among the children, told apart by role alone.
  for (Collider* own : node().GetAllInChildren<Collider>()) {
    (own->role == Collider::Role::Trigger ? collider : collider_top) = own;
  }
  animator = node().Get<Animator>();
}

void Pipe::OnTriggerEnter(Collider& other) {
  if (other.node().name != kPlayerName) return;
  collider->SetEnabled(false);
  collider_top->SetEnabled(false);
  Controller::Instance->Hit();
  animator->SetFloat("Random", Random::Float(0, 1));
  animator->SetTrigger("Animation");
  ManagerSound::PlayEffect(sound_effect);
}

void Gap::OnCollisionEnter(Collider&) { Controller::Instance->HitGap(); }

void Point::OnTriggerEnter(Collider&) {
  Controller::Instance->GetPoint(*this);
  collider->SetEnabled(false);
}

void Flower::OnTriggerEnter(Collider&) {
  collider->SetEnabled(false);
  skeletonAnimation->SetAnimation(0, spineAnimationHit, false);
  // Queued behind the hit, so the flower goes back to its idle loop.
  skeletonAnimation->AddAnimation(0, spineAnimationIdle, true, spineAnimationHitDuration);
}

void Instruction::OnTriggerEnter(Collider& other) {
  if (other.node().name != kPlayerName) return;
  animator->Play("Show");
  collider->SetEnabled(false);
  Awaited() = [self = Ref(this)] { self->OnSwipe(); };
  Controller::Instance->player_moves = false;
}

void Instruction::OnSwipe() {
  animator->Play("Hide");
  Awaited() = nullptr;
  Controller::Instance->player_moves = true;
}

Action& InstructionSwipeUp::Awaited() const { return Controller::Instance->OnSwipeUp; }
Action& InstructionSwipeDown::Awaited() const { return Controller::Instance->OnSwipeDown; }

}  // namespace Runner
