/*
 * Scrolls a text by dragging and moves a handle along with it. OnEnable measures the text, so the
 * limits are those of its height at that time.
 */
#include "kit/scroll/vertical_scroll_ui.h"

#include "core/helpers/routines.h"
#include "platform/input/input.h"

namespace {

constexpr float kSpringTime = 0.2f;

}  // namespace

void VerticalScrollUI::OnEnable() {
  const float height = contentText->PreferredSize().y;
  // Text 900 high in a node of 600 can move 300; shorter text gives 0.
  contentMaxY_ = std::max(height - node().Size().y, 0.f);
  contentRT->SetSize({contentRT->Size().x, height}).SetAnchoredPosition({});
  handleMaxY_ = handleRT->Size().y - barRT->Size().y;
  handleRT->SetAnchoredPosition({});
}

void VerticalScrollUI::OnBeginDrag() {
  // A spring that is still running would pull against the finger.
  StopAllSequences();
  mouseDownY_ = Input::PointerPosition().y;
  contentDownY_ = ContentY();
}

void VerticalScrollUI::OnDrag(Vec2) {
  const float y = contentDownY_ + Input::PointerPosition().y - mouseDownY_;
  contentRT->SetAnchoredPosition({0, y});
  // The text may be pulled past its ends, but the handle stops at them. Text that fits would
  // divide by zero.
  const float share = contentMaxY_ > 0 ? Clamp01(y / contentMaxY_) : 0;
  handleRT->SetAnchoredPosition({0, handleMaxY_ * share});
}

void VerticalScrollUI::OnEndDrag() {
  const float rest = std::clamp(ContentY(), 0.f, contentMaxY_);
  if (rest == ContentY()) return;
  StartSequence(Routines::While(kSpringTime, [this, rest](float t) {
    contentRT->SetAnchoredPosition({0, Lerp(ContentY(), rest, t)});
  }));
}
