/*
 * Ties a card's node to the finger and passes its presses, drag positions and releases to the
 * shared controller, while habitat boxes play their poses. One handle, routine_, holds either the
 * drag or the slide home, so a new press also ends a slide that is still running.
 */
#include "games/pictures/quiz/pieces.h"

#include "core/helpers/routines.h"
#include "games/pictures/quiz/controller.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace Quiz {

void Answer::SetTrait(const TraitEntry& entry) {
  trait = entry.trait;
  traitSprite->sprite = entry.sprite;
  traitText->text = entry.name;
}

void Answer::Focus(bool focus) {
  // It is told in every frame of a drag, and would never get past its first pose.
  if (std::exchange(focused_, focus) != focus) animator->Play(focus ? "Focus" : "Unfocus");
}

void Answer::Bounce(float wait) {
  StartSequence(Routines::Do(wait, [this] { animator->Play("Bounce"); }));
}

void Card::SetOrder(int order) {
  cardSprite->order = order;
  animalSprite->order = order + 1;
}

void Card::SetAnimal(const Animal& animal) {
  animalSprite->sprite = animal.sprite;
  trait = animal.trait;
}

void Card::OnPress() {
  if (blocked) return;
  controller->CardMouseDown(*this);
  routine_.Stop();
  routine_ = StartSequence(TrackFinger());
  lifted();
}

void Card::OnRelease() {
  routine_.Stop();
  controller->CardMouseUp(*this);
}

// The depth is read once, so the card keeps its z. Each frame it covers Delta * speed of the gap
// that is left, a fifth of it at 0.02 s, while the controller is told the finger's own position
// and not the card's.
Sequence Card::TrackFinger() {
  const float z = node().Position().z;
  for (;;) {
    co_await NextFrame();
    const Vec3 finger{controller->cam->ScreenToWorld(Input::PointerPosition()), z};
    node().SetPosition(Lerp(node().Position(), finger, Time::Delta() * speed));
    controller->CardMovement(finger);
  }
}

void Card::Return() {
  routine_ = StartSequence(Routines::While(ret, [this](float t) {
    node().SetLocalPosition(Lerp(node().LocalPosition(), startingPos, t));
  }));
}

void Card::Destroy() {
  StopAllSequences();
  ::Destroy(node());
}

}  // namespace Quiz
