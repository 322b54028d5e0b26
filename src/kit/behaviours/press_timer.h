#pragma once

#include "core/helpers/routines.h"
#include "platform/input/listeners.h"
#include "platform/time/time.h"

/// Times a press on its node.
class PressTimer final : public Component, public PointerListener {
 public:
  /// Given the seconds that the press lasted, if it ends on the node.
  Routines::FloatMethod action;

 private:
  void OnPress() override { clickStart_ = Time::Now(); }
  void OnClick() override {
    if (action) action(static_cast<float>(Time::Now() - clickStart_));
  }

  double clickStart_ = 0;
};
