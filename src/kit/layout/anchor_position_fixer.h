#pragma once

#include "platform/scene/node.h"

/// Puts a UI element back at a stored place before its first frame.
class AnchorPositionFixer final : public Component {
 public:
  Vec2 anchoredPosition;

  /// Stores the place where the element is now.
  Vec2 UpdatePosition() { return anchoredPosition = node().AnchoredPosition().xy(); }

 private:
  void OnFirstFrame() override {
    node().SetAnchoredPosition({anchoredPosition, node().AnchoredPosition().z});
  }
};
