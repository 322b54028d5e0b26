/*
 * Turns the mouse into a list of fake touches, each kept on a marker node. A frame starts at most
 * one press, move or release; the first two act at the end of the frame, while a release marks its
 * touch at once and removes it a frame later. A marker that is pressed reports itself through the
 * static pressedTouch, and the simulator then takes it up instead of adding another.
 */
#include "kit/dev/touch_simulator.h"

namespace {

constexpr Vec2 kMarkerSize{100, 100};
constexpr Color kResting{0, 0, 1}, kMoving{0, 1, 1}, kEnded{1, 0, 0};

std::vector<Ref<TouchCustom>> pressedTouches;

}  // namespace

void TouchCustom::OnPress() { TouchSimulator::pressedTouch = this; }

std::vector<Touch> TouchSimulator::touches() {
  std::vector<Touch> live;
  for (const Ref<TouchCustom>& fake : pressedTouches) {
    if (fake) live.push_back(fake->touch);
  }
  return live;
}

void TouchSimulator::OnUpdate() {
  using enum MouseButton;
  if (Input::WentDown(Left) || Input::WentDown(Right)) {
    StartSequence(Press(Input::PointerPosition()));
  } else if (Input::IsHeld(Left) || Input::IsHeld(Right)) {
    StartSequence(Move(Input::PointerPosition()));
  } else if (held_ && Input::WentUp(Left)) {
    StartSequence(Release(std::exchange(held_, {})));
  } else if (held_ && Input::WentUp(Right)) {
    Pin();
  }
}

Sequence TouchSimulator::Press(Vec2 position) {
  // Leaves time for a marker's own OnPress to set pressedTouch in this frame.
  co_await EndOfFrame();
  if (held_) Pin();  // The other button has it; it must stay within reach.
  held_ = pressedTouch ? std::exchange(pressedTouch, {}) : AddTouch(position);
}

Sequence TouchSimulator::Move(Vec2 position) {
  co_await EndOfFrame();
  if (!held_) co_return;
  held_->touch = {.position = position,
                  .delta = position - held_->node().Position().xy(),
                  .phase = Touch::Phase::Moved};
  // Comes after the delta, which is measured from the marker's old place.
  held_->node().SetPosition(position);
  held_->circleImage->color = kMoving;
}

Sequence TouchSimulator::Release(Ref<TouchCustom> released) {
  released->touch.phase = Touch::Phase::Ended;
  released->circleImage->color = kEnded;
  // Gives readers of touches() a chance to see the Ended phase before the touch is gone.
  co_await NextFrame();
  std::erase(pressedTouches, released);
  Destroy(released->node());
}

void TouchSimulator::Pin() {
  held_->circleImage->color = kResting;
  // Lets the marker be pressed, so that a later press can take it up.
  held_->circleImage->takesHits = true;
  held_ = nullptr;
}

TouchCustom& TouchSimulator::AddTouch(Vec2 position) {
  Node& marker = node().AddChild("Touch", {.size = kMarkerSize}).SetPosition(position);
  TouchCustom& fake = marker.Add<TouchCustom>();
  fake.circleImage = marker.Add<Image>(circleSprite, kResting);
  fake.touch = {.position = position, .delta = position};
  pressedTouches.emplace_back(fake);
  return fake;
}
