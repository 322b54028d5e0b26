/*
 * Eases its node toward the start of the first unpainted segment, and raises `arrived` once when
 * the form is finished.
 */
#include "games/paths/tracing/marker.h"

#include "platform/time/time.h"

namespace Tracing {
namespace {

/// How fast it closes in on the paint, per second.
constexpr float kEagerness = 18;

}  // namespace

void Marker::OnUpdate() {
  Approach(1 - std::exp(-kEagerness * Time::Delta()));
  // Form::Init must have run by now: with no segments counted, 0 >= 0 already reads as finished.
  if (form->IsFinished() && !std::exchange(hasArrived_, true)) arrived();
}

void Marker::Approach(float share) {
  if (form->segments.empty()) return;
  const int index = std::min(form->currentSegment, form->totalSegments - 1);
  const SegmentImage& next = *form->segments[index]->image;
  const Vec2 target = form->IsFinished() ? next.End() : next.Start();
  node().SetLocalPosition(Lerp(node().LocalPosition().xy(), target, share));
  if (!arrow) return;
  // Takes the shorter way round: from 170 to -170 degrees is a turn of 20, not -340.
  const float turn = std::remainder((next.End() - next.Start()).Angle() - arrow->Angle(), 360.f);
  arrow->SetAngle(arrow->Angle() + turn * share);
}

}  // namespace Tracing
