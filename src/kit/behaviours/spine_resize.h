#pragma once

#include "kit/ratios.h"

/// Scales a figure that is laid out in screen pixels with the height of the screen. One in design
/// pixels does not need it: its Canvas does the same.
class SpineResize final : public Component {
  void OnFirstFrame() override { Ratios::SetRectTransformScale(node()); }
};
