#include "games/paths/tracing/form.h"

#include "core/manager_sound.h"
#include "games/paths/tracing/controller.h"

namespace Tracing {
namespace {

/// How far from the middle of the line a finger still traces it, in design pixels.
constexpr float kReach = 62;

}  // namespace

void Form::Init() {
  instance = this;
  currentSegment = 0;
  totalSegments = segmentsParent->ChildCount();
  segments.clear();
  for (int i = 0; i < totalSegments; ++i) {
    segments.push_back(segmentsParent->Child(i).Get<Segment>());
    segments[i]->Init(i);
    segments[i]->SetColor(controller->unpaintedColor);
  }
  ManagerSound::PlayNarration(sound);
}

void Form::SegmentSelected(int index) {
  if (index < currentSegment || index > currentSegment + controller->paintGap) return;
  for (; currentSegment <= index; ++currentSegment) {
    segments[currentSegment]->SetColor(controller->paintedColor);
    segments[currentSegment]->painted = true;
  }
  if (IsFinished()) controller->FinishForm();
}

// Measuring to the segments' starts keeps the paint a little ahead, where the finger does not hide
// it. The last painted segment competes too, or the paint would run on from a resting finger.
const Segment* Form::SegmentAt(Vec2 point) const {
  const int last = std::min(currentSegment + controller->paintGap, totalSegments - 1);
  const Segment* nearest = nullptr;
  float nearestDistance = kReach;
  for (int i = std::max(currentSegment - 1, 0); i <= last; ++i) {
    const float distance = Distance(segments[i]->image->Start(), point);
    if (distance > nearestDistance) continue;
    nearest = segments[i].Get();
    nearestDistance = distance;
  }
  return nearest;
}

std::vector<Hand::PosInfo> Form::GetPath() const {
  std::vector<Hand::PosInfo> path;
  for (const Ref<Segment>& segment : segments) {
    path.push_back({.pos = segment->node().Position().xy(), .jump = segment->HandJump});
  }
  return path;
}

}  // namespace Tracing
