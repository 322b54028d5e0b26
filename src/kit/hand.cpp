/*
 * Plays pointing gestures as sequences that move the node and switch the hand between its pressed
 * and released look. The gesture methods build an endless sequence and pass it to Begin, which
 * stops the one held in `routine_` before starting the next. Those loops are put together from
 * shared parts: TapOnce, Travel, TraceOnce and SetPressed.
 */
#include "kit/hand.h"

#include "core/helpers/routines.h"

namespace {

constexpr float kLongPause = 1;
constexpr float kShortPause = 0.5f;
constexpr float kTravelBetweenTaps = 2;

}  // namespace

void Hand::ClickStatic() { Begin(Tapping(std::nullopt)); }
void Hand::Click(Vec3 pos) { Begin(Tapping(pos)); }
void Hand::ClickTravelClick(Vec3 start, Vec3 end) { Begin(TappingTwice(start, end)); }
void Hand::HoldAndTravel(Vec3 start, Vec3 end, float time) { Begin(Dragging(start, end, time)); }

void Hand::HoldAndTrace(std::vector<PosInfo> path, float speed, float delay) {
  Begin(Tracing(std::move(path), speed, delay));
}

void Hand::TravelTo(Vec3 pos, float time, Action endCallback) {
  routine_ = StartSequence(Travel(pos, time, std::move(endCallback)));
}

void Hand::ButtonEnable(bool active) {
  if (button) button->SetEnabled(active);
  if (button_image) button_image->SetEnabled(active);
}

void Hand::ButtonCallback() {
  if (callbackAction) callbackAction();
}

void Hand::Begin(Sequence gesture) {
  routine_.Stop();
  routine_ = StartSequence(std::move(gesture));
}

// With a point, the hand is put back there before each tap; without one it is never moved.
Sequence Hand::Tapping(std::optional<Vec3> pos) {
  for (;;) {
    if (pos) Pos(*pos);
    co_await TapOnce();
  }
}

// One round takes 6 seconds: 2 for each tap and 2 for the travel. The hand then jumps back to the
// start.
Sequence Hand::TappingTwice(Vec3 start, Vec3 end) {
  for (;;) {
    Pos(start);
    co_await TapOnce();
    co_await Travel(end, kTravelBetweenTaps);
    co_await TapOnce();
  }
}

// A `time` of 2 makes a round of 3.5 seconds: a pause of 1, the drag, and a pause of 0.5.
Sequence Hand::Dragging(Vec3 start, Vec3 end, float time) {
  for (;;) {
    Pos(start);
    co_await RealSeconds(kLongPause);
    SetPressed(true);
    co_await Travel(end, time);
    SetPressed(false);
    co_await RealSeconds(kShortPause);
  }
}

Sequence Hand::Tracing(std::vector<PosInfo> path, float speed, float delay) {
  // `at` throws on an empty path, so the unchecked `path[0]` below is reached only with at least
  // one point. It also places the hand before the first delay.
  Pos(path.at(0).pos);
  for (;;) {
    if (delay != 0) co_await Seconds(delay);
    Pos(path[0].pos);
    co_await Seconds(kShortPause);
    co_await TraceOnce(path, speed);
    co_await Seconds(kShortPause);
  }
}

Sequence Hand::TraceOnce(std::vector<PosInfo> path, float speed) {
  SetPressed(true);
  for (size_t i = 1; i < path.size(); ++i) {
    // A jump moves on to the next segment: if the first of three points has it, `i` goes from 1 to
    // 2 and the hand continues from the second point to the third. The size check keeps `path[i]`
    // inside the path.
    if (path[i - 1].jump && i + 1 < path.size()) ++i;
    const PosInfo from = path[i - 1], to = path[i];
    if (from.release) {
      SetPressed(false);
      co_await Seconds(kLongPause);
    }
    // Dividing by the speed keeps the pace even over long and short segments: 300 units at 150
    // take 2 seconds. The speed must be above 0.
    co_await Routines::While(Distance(from.pos, to.pos) / speed,
                             [this, from, to](float t) { Pos(Lerp(from.pos, to.pos, t)); });
    if (from.release) SetPressed(true);
  }
  SetPressed(false);
}

Sequence Hand::TapOnce() {
  co_await RealSeconds(kLongPause);
  // SetPressed turns the animator off, so it has to be enabled again before it plays.
  animator->SetEnabled(true);
  animator->Play("Click");
  co_await RealSeconds(kLongPause);
}

Sequence Hand::Travel(Vec3 pos, float time, Action endCallback) {
  // The travel starts from wherever the hand is when the sequence gets here, and `moveCurve` turns
  // time into progress along the line.
  const Vec3 start = node().Position();
  co_await Routines::While(time, [=, this](float t) { Pos(Lerp(start, pos, moveCurve(t))); });
  if (endCallback) endCallback();
}

void Hand::SetPressed(bool pressed) {
  // From here the look is set directly, without the animator, until TapOnce enables it again.
  animator->SetEnabled(false);
  click_effect->SetActive(pressed);
  hand_image->color = pressed ? holdColor : kWhite;
  hand_image->node().SetLocalScale(pressed ? holdScale : 1);
}
