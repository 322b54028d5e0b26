#pragma once

#include "platform/input/listeners.h"

/// Acts when a press on a graphic of its subtree, or on its own collider, ends on it.
class Button final : public Component, public PointerListener {
 public:
  Event<> clicked;

  /// For looks and sound: true at touch-down, false when the press is over.
  Event<bool> pressChanged;

 private:
  void OnPress() override { pressChanged(true); }
  void OnRelease() override { pressChanged(false); }
  void OnClick() override { clicked(); }
};
