#include "games/paths/tracing/segment.h"

#include "core/helpers/routines.h"
#include "games/paths/tracing/form.h"

namespace Tracing {
namespace {

/// The finger that finished the last form must not paint the new one as it arrives.
constexpr float kBlockedTime = 0.7f;

}  // namespace

void SegmentImage::Paint(const Painter& painter) const {
  if (color.a > 0) painter.Line(points, width);
}

bool SegmentImage::Contains(Vec2 local) const {
  const Form* form = node().GetInParents<Form>();
  return form->SegmentAt(node().LocalPosition().xy() + local) == node().Get<Segment>();
}

void Segment::Init(int place) {
  blocked = true;
  image = node().Get<SegmentImage>();
  painted = false;
  index = place;
  StartSequence(Routines::Do(kBlockedTime, [this] { blocked = false; }));
}

void Segment::OnPointerEnter() {
  if (!painted && !blocked) Form::instance->SegmentSelected(index);
}

}  // namespace Tracing
