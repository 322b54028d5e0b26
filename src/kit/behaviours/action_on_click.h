#pragma once

#include "platform/input/listeners.h"

/// Acts as soon as its node's collider is pressed.
class ActionOnClick final : public Component, public PointerListener {
 public:
  Event<> function;

 private:
  void OnPress() override { function(); }
};

/// Acts when its UI element is clicked.
class ActionOnClickUI final : public Component, public PointerListener {
 public:
  Action function;

 private:
  void OnClick() override {
    // A copy, because the action may replace itself.
    if (const Action action = function) action();
  }
};
