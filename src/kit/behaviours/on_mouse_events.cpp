#include "kit/behaviours/on_mouse_events.h"

#include "platform/input/listeners.h"

namespace {

/// A component of its own, because a class cannot have both an event and a call named OnClick.
class Relay final : public Component, public PointerListener {
 public:
  explicit Relay(Ref<OnMouseEvents> events) : events_(std::move(events)) {}

 private:
  void OnPointerOver() override { Trigger(&OnMouseEvents::OnOver); }
  void OnHold() override { Trigger(&OnMouseEvents::OnDrag); }
  void OnPress() override { Trigger(&OnMouseEvents::OnDown); }
  void OnRelease() override { Trigger(&OnMouseEvents::OnUp); }
  void OnClick() override { Trigger(&OnMouseEvents::OnClick); }
  void OnPointerEnter() override { Trigger(&OnMouseEvents::OnEnter); }
  void OnPointerExit() override { Trigger(&OnMouseEvents::OnExit); }

  void Trigger(SmartEvent<bool> OnMouseEvents::* event) {
    if (events_) ((*events_).*event).Trigger(true);
  }

  Ref<OnMouseEvents> events_;
};

}  // namespace

void OnMouseEvents::OnCreate() { node().Add<Relay>(*this); }
