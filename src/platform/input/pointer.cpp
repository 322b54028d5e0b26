#include "platform/input/pointer.h"

#include "platform/input/input.h"
#include "platform/input/listeners.h"
#include "platform/input/picking.h"
#include "platform/render/screen.h"

namespace {

/// How far a press moves before it is a drag, in design pixels.
constexpr float kDragThreshold = 10;

/// The listeners of one kind on one node, remembered for the length of a gesture.
template <class Listener>
class Audience {
 public:
  Audience() = default;

  static Audience On(Node* node) {
    Audience audience;
    if (!node) return audience;
    for (const auto& component : node->Components()) {
      if (component->IsActive() && dynamic_cast<Listener*>(component.get())) {
        audience.members_.emplace_back(*component);
        audience.node = node;
      }
    }
    return audience;
  }

  static Audience Nearest(Node* node) {
    Audience audience = On(node);
    return audience.node || !node ? audience : Nearest(node->Parent());
  }

  /// Tells those that are still active.
  template <class... Params, class... Args>
  void Tell(void (Listener::*call)(Params...), Args&&... args) const {
    for (const Ref<Component>& member : members_) {
      if (member && member->IsActive()) Guarded([&] { (Cast(*member).*call)(args...); });
    }
  }

  /// Tells all that still exist: whoever heard the beginning of something hears its end.
  void Conclude(void (Listener::*call)()) const {
    for (const Ref<Component>& member : members_) {
      if (member) Guarded([&] { (Cast(*member).*call)(); });
    }
  }

  Ref<Node> node;

 private:
  static Listener& Cast(Component& member) { return dynamic_cast<Listener&>(member); }

  std::vector<Ref<Component>> members_;
};

using Pointed = Audience<PointerListener>;

struct Press {
  Pointed pressed;
  Audience<DragListener> draggable;
  Vec2 lastPosition;
  bool onElement = false;
  bool dragging = false;
};

Pointed hoveredElement, hoveredCollider;
Press press;

void Hover(Pointed& hovered, Pointed now) {
  if (now.node == hovered.node) return;
  std::exchange(hovered, std::move(now)).Conclude(&PointerListener::OnPointerExit);
  hovered.Tell(&PointerListener::OnPointerEnter);
}

// The listeners are looked up anew: they may have changed under a resting mouse.
void BeginPress(Node* element, Node* collider) {
  press = {.pressed = element ? Pointed::Nearest(element) : Pointed::On(collider),
           .draggable = Audience<DragListener>::Nearest(element),
           .lastPosition = Input::PointerPosition(),
           .onElement = element != nullptr};
  press.pressed.Tell(&PointerListener::OnPress);
}

void Drag() {
  const Vec2 delta = Input::PointerPosition() - press.lastPosition;
  if (!press.draggable.node || delta == Vec2{}) return;
  if (!press.dragging) {
    if (delta.Length() < kDragThreshold * Screen::Height() / kDesignSize.y) return;
    press.dragging = true;
    // A button in a list lets go when the list begins to scroll.
    if (press.pressed.node != press.draggable.node) {
      std::exchange(press.pressed, {}).Conclude(&PointerListener::OnRelease);
    }
    press.draggable.Tell(&DragListener::OnBeginDrag);
  }
  press.lastPosition = Input::PointerPosition();
  press.draggable.Tell(&DragListener::OnDrag, delta);
}

void EndPress() {
  const Press ended = std::exchange(press, {});
  const Pointed& under = ended.onElement ? hoveredElement : hoveredCollider;
  ended.pressed.Conclude(&PointerListener::OnRelease);
  if (!ended.dragging) {
    if (under.node == ended.pressed.node) ended.pressed.Tell(&PointerListener::OnClick);
    return;
  }
  if (ended.draggable.node && Input::IsPointerPresent()) {
    Audience<DropListener>::Nearest(Picking::ElementAt(Input::PointerPosition()))
        .Tell(&DropListener::OnDrop, *ended.draggable.node);
  }
  ended.draggable.Conclude(&DragListener::OnEndDrag);
}

}  // namespace

void DispatchPointerEvents() {
  // A finger may land in the very frame after the last one lifted, and still has to enter.
  if (Input::WentDown(MouseButton::Left) && !Input::PointerHovers()) {
    Hover(hoveredElement, {});
    Hover(hoveredCollider, {});
  }

  const bool present = Input::IsPointerPresent();
  Node* element = present ? Picking::ElementAt(Input::PointerPosition()) : nullptr;
  Node* collider = present ? Picking::ColliderAt(Input::PointerPosition()) : nullptr;
  Hover(hoveredElement, Pointed::Nearest(element));
  Hover(hoveredCollider, Pointed::On(collider));
  hoveredElement.Tell(&PointerListener::OnPointerOver);
  hoveredCollider.Tell(&PointerListener::OnPointerOver);

  const bool lifted = Input::WentUp(MouseButton::Left);
  if (Input::WentDown(MouseButton::Left)) {
    BeginPress(element, collider);
  } else if (lifted || Input::IsHeld(MouseButton::Left)) {
    press.pressed.Tell(&PointerListener::OnHold);
    Drag();
    if (lifted) EndPress();
  }
}
