/*
 * Moves the content with the finger during a drag, and afterwards by the leftover velocity and a
 * pull back to the ends. OnDrag moves at once and sums the offsets; OnLateUpdate turns that sum
 * into a velocity once a frame.
 */
#include "platform/ui/scroll_view.h"

#include "platform/render/canvas.h"
#include "platform/time/time.h"

namespace {

// Rates per second.
constexpr float kFriction = 3;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 15;

/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kStretch = 0.35f;

}  // namespace

void ScrollView::OnBeginDrag() {
  dragging_ = true;
  velocity_ = {};
}

void ScrollView::OnDrag(Vec2 delta) {
  const float pixelsPerUnit = Distance(ScreenPoint(node(), {1, 0}), ScreenPoint(node()));
  if (pixelsPerUnit <= 0) return;
  const Vec2 offset = delta / pixelsPerUnit * (Overshoot() == Vec2{} ? 1 : kStretch);
  draggedThisFrame_ += offset;
  Move(offset);
}

void ScrollView::OnLateUpdate() {
  const float delta = Time::Delta();
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (!content || delta <= 0) return;

  if (dragging_) {
    // A resting finger yields zero movement, so the velocity fades before the release and the
    // content does not fly on.
    velocity_ = Lerp(velocity_, dragged / delta, kVelocitySmoothing * delta);
    return;
  }
  const Vec2 overshoot = Overshoot();
  velocity_ *= std::exp(-(overshoot == Vec2{} ? kFriction : kFriction + 2 * kSpringBack) * delta);
  // The pull covers 28% of the overshoot in a frame of 0.02 s; the clamp keeps a long frame from
  // pulling past the end.
  Move(velocity_ * delta + overshoot * Clamp01(kSpringBack * delta));
}

void ScrollView::Move(Vec2 offset) {
  content->SetLocalPosition(content->LocalPosition() + offset * Vec2(horizontal, vertical));
}

Vec2 ScrollView::Overshoot() const {
  const Rect view = node().LocalRect();
  const Rect bounds = content->ToParent().Bounds(content->LocalRect());

  // Content smaller than the view rests at its upper left.
  const Vec2 spare{std::max(bounds.Width() - view.Width(), 0.f),
                   std::max(bounds.Height() - view.Height(), 0.f)};
  // Content whose top lies 20 below the view's has scrolled.y = -20, which clamps to 0 and gives
  // 20 upward.
  const Vec2 scrolled{view.min.x - bounds.min.x, bounds.max.y - view.max.y};
  return Vec2{scrolled.x - std::clamp(scrolled.x, 0.f, spare.x),
              std::clamp(scrolled.y, 0.f, spare.y) - scrolled.y} *
         Vec2(horizontal, vertical);
}
