#pragma once

#include "platform/input/listeners.h"

/// A column of objects in the world, dragged up and down by the collider of this node.
class ScrollViewSprite final : public Component, public PointerListener {
 public:
  Ref<Node> content;     ///< Its children are the list.
  float separation = 0;  ///< From one child to the next.
  float minPos = 0;      ///< The content's local y when the list is at its start,
  float maxPos = 0;      ///< and at its end.
  bool update = false;   ///< Lays the list out again in every frame.

  /// Goes back to the start, and lines the children up in front of the tray.
  void SetUp();

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnPress() override;
  void OnHold() override;
  void ScrollTo(float y);

  float screen2world_ = 0;
  Vec2 prevPos_;
};
