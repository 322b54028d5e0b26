/*
 * Lays out a row of items under one anchor and scrolls by moving that anchor. The pointer's press,
 * hold and release are sorted into a tap or a drag, and both may end in ScrollView, which starts a
 * glide to one item. Drags and glides alike go through MoveAnchor, which resizes the items and
 * reports a new nearest one. Initialize has to run before any scrolling, since it fills
 * `buttonsScript` and sets the limits.
 */
#include "kit/scroll/horizontal_scroll.h"

#include "core/helpers/routines.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace {

constexpr float kScrollTime = 0.2f;

Vec2 PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

}  // namespace

// The pointer is heard through a relay, because a listener has an OnClick of its own.
void HorizontalScroll::OnCreate() {
  auto& pointer = node().Add<PointerEvents>();
  pointer.pressed.Add(this, &HorizontalScroll::Press);
  pointer.held.Add(this, &HorizontalScroll::Hold);
  pointer.released.Add(this, &HorizontalScroll::Release);
}

void HorizontalScroll::Initialize() {
  buttonsScript.clear();
  for (Node* item : anchorTransform->Children()) {
    buttonsScript.emplace_back(item->Get<HorizontalScrollButton>());
  }
  centered_index = scrolling_index = Count() / 2;
  // Five items 3 apart give 6, so they stand from -6 to 6 with index 2 at 0. Four give 4.5, and
  // index 2 stands at 1.5.
  maxPos_ = buttons_distance * std::max(Count() - 1, 0) / 2;
  Log::Debug("minPos: {}", -maxPos_);
  Log::Debug("maxPos: {}", maxPos_);
  scroll_blocked = false;

  for (int i = 0; i < Count(); ++i) {
    Item(i).SetLocalPosition({buttons_distance * i - maxPos_, 0});
    buttonsScript[i]->Initialize(i, i == centered_index);
  }
  ApplySizing();
  ApplyOrder(centered_index);
}

void HorizontalScroll::GoTo(int index, bool) {
  Log::Debug("GoT0: {}", index);
  ScrollView(index);
}

void HorizontalScroll::Move(int direction) {
  scrolling_index = centered_index + direction;
  ScrollView(scrolling_index);
}

void HorizontalScroll::Press() {
  // The gesture stays None here, so the hold and release that follow do nothing.
  if (scroll_blocked || buttonsScript.empty()) return;
  gesture_ = Gesture::Tap;
  downPos_ = PointerInWorld();
  // Keeps the distance from the anchor to the pointer, so the row does not jump when a drag
  // begins.
  offsetPos_ = downPos_.x - anchorTransform->Position().x;
}

void HorizontalScroll::Hold() {
  if (scroll_blocked) return;
  if (gesture_ == Gesture::Drag) {
    // At either limit an end item is at the centre, so the row cannot be dragged past it.
    MoveAnchor(std::clamp(PointerInWorld().x - offsetPos_, -maxPos_, maxPos_));
  } else if (gesture_ == Gesture::Tap && Distance(PointerInWorld(), downPos_) > click_distance) {
    gesture_ = Gesture::Drag;
  }
}

void HorizontalScroll::Release() {
  // Cleared even when scrolling is blocked, or an old drag would go on after the block is lifted.
  const Gesture ended = std::exchange(gesture_, Gesture::None);
  if (scroll_blocked) return;
  if (ended == Gesture::Tap) Tap();
  if (ended == Gesture::Drag) {
    Log::Debug("Carousel released after a drag");
    ScrollView(Nearest(0));
  }
}

void HorizontalScroll::Tap() {
  // Only the item already at the centre can be clicked; a tap nearer another scrolls to that one.
  // With the last item centred, a tap at 2.5 beyond it is still nearest to it, but is farther than
  // 2 and so counts as background.
  if (const int tapped = Nearest(downPos_.x); tapped != centered_index) {
    ScrollView(tapped);
  } else if (std::abs(downPos_.x) <= background_click_distance) {
    ClickAction();
  } else {
    ClickBackground(downPos_.x);
  }
}

void HorizontalScroll::ScrollView(int index) {
  Log::Debug("ScrollView: {}", index);
  centered_index = index;
  // An earlier glide would go on pulling the anchor to its own target.
  glide_.Stop();
  glide_ = StartSequence(Glide(index));
}

Sequence HorizontalScroll::Glide(int index) {
  // An item at local x 3 is centred by an anchor at -3.
  const float target = -Item(index).LocalPosition().x;
  scroll_blocked = true;
  co_await Routines::While(kScrollTime, [this, target](float t) {
    MoveAnchor(Lerp(anchorTransform->LocalPosition().x, target, t));
  });
  scroll_blocked = false;
  ApplyOrder(centered_index);
}

void HorizontalScroll::MoveAnchor(float x) {
  anchorTransform->SetLocalPosition({x, anchorTransform->LocalPosition().y});
  ApplySizing();
  const int nearest = Nearest(0);
  // Without this the event would fire on every frame of a drag, not just when the nearest item
  // changes.
  if (nearest == scrolling_index) return;
  scrolling_index = nearest;
  OnChangeCenter(nearest);
  buttonsScript[nearest]->OnCenterPosition();
  ApplyOrder(nearest);
}

void HorizontalScroll::ApplySizing() {
  for (int i = 0; i < Count(); ++i) {
    Node& item = Item(i);
    const float side = item.Position().x / size_distance;
    const Vec3 local = item.LocalPosition();
    // With a band of 6, an item at x = 3 has side 0.5: its scale is read at 0.75 on the curve, and
    // it is shifted by half of `vertical_displacement`.
    item.SetLocalScale(std::abs(side) < 1 ? sizeCurve((side + 1) / 2) : 1);
    item.SetLocalPosition({local.x, Clamp01(std::abs(side)) * vertical_displacement, local.z});
  }
}

void HorizontalScroll::ApplyOrder(int center) {
  for (int i = 0; i < Count(); ++i) {
    // Five items around index 2 get the orders 3, 4, 5, 4, 3, so nearer items have the higher
    // order.
    buttonsScript[i]->SetSortingOrder(Count() - std::abs(i - center));
  }
}

int HorizontalScroll::Nearest(float x) const {
  int nearest = 0;
  for (int i = 1; i < Count(); ++i) {
    // On a tie the lower index stays. Without items the result is 0.
    if (std::abs(Item(i).Position().x - x) < std::abs(Item(nearest).Position().x - x)) nearest = i;
  }
  return nearest;
}
