#pragma once

#include "platform/scene/node.h"

/// Scales the image of its node to the main camera's view.
class Background final : public Component {
 public:
  bool preserveAspect = true;  ///< Fits inside the view and may leave bands; else it stretches.

 private:
  void OnFirstFrame() override;
};

/// Scales the image of its node to the width of the main camera's view, keeping the proportions
/// of the scale that it was given.
class FitWidth final : public Component {
  void OnCreate() override;
};
