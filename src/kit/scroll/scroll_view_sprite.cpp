/*
 * Drags a column of children by moving their parent, `content`. Holding turns pointer movement in
 * pixels into world units, and ScrollTo keeps every move within the limits.
 */
#include "kit/scroll/scroll_view_sprite.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace {

/// Nearer than the tray's own collider, so that a press on a child reaches the child.
constexpr float kChildDepth = -1;

}  // namespace

void ScrollViewSprite::SetUp() {
  if (!content) return;
  ScrollTo(minPos);
  for (int i = 0; i < content->ChildCount(); ++i) {
    content->Child(i).SetLocalPosition({0, -separation * i, kChildDepth});
  }
}

void ScrollViewSprite::OnFirstFrame() {
  const Ref<Camera> camera = Camera::Main();
  // A view 10 units high on a screen of 1000 pixels gives 0.01, so a drag of 50 pixels moves the
  // list by 0.5.
  screen2world_ = camera->ViewSize().y / Screen::Height();
  Log::Debug("screen2world: {}", screen2world_);
  SetUp();
}

void ScrollViewSprite::OnUpdate() {
  if (update) SetUp();
}

void ScrollViewSprite::OnPress() { prevPos_ = Input::PointerPosition(); }

void ScrollViewSprite::OnHold() {
  const Vec2 pointer = Input::PointerPosition();
  // The exchange stores the new position, so each call adds only the movement since the last one.
  const float moved = (pointer - std::exchange(prevPos_, pointer)).y * screen2world_;
  ScrollTo(content->LocalPosition().y + moved);
}

void ScrollViewSprite::ScrollTo(float y) {
  const Vec3 at = content->LocalPosition();
  // If `maxPos` is below `minPos`, the outer max wins and the list stays at its start.
  content->SetLocalPosition({at.x, std::max(minPos, std::min(y, maxPos)), at.z});
}
