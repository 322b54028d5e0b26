#pragma once

#include "platform/input/listeners.h"

/// Lets a drag move a child that is larger than the node, with momentum and springy ends.
/// The node also wants a HitArea to be dragged by, and a Mask.
class ScrollView final : public Component, public DragListener {
 public:
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;

  // Public, so that an item which decides against a drag of its own can hand it on.
  void OnBeginDrag() override;
  void OnDrag(Vec2 delta) override;
  void OnEndDrag() override { dragging_ = false; }

  void StopMoving() { velocity_ = {}; }

 private:
  void OnLateUpdate() override;
  void Move(Vec2 offset);

  /// How far the content has to move to cover the view again.
  Vec2 Overshoot() const;

  Vec2 velocity_;
  Vec2 draggedThisFrame_;
  bool dragging_ = false;
};
