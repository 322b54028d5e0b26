#pragma once

#include "platform/input/listeners.h"
#include "platform/render/text.h"

/// A long text to drag through its node's rectangle, with a scroll bar. It springs back from
/// beyond its ends. Content and handle hang from the top of their parents.
class VerticalScrollUI final : public Component, public DragListener {
 public:
  Ref<Node> contentRT;
  Ref<Text> contentText;  ///< Measured whenever the scroller is enabled.
  Ref<Node> barRT;
  Ref<Node> handleRT;

 private:
  void OnEnable() override;
  void OnBeginDrag() override;
  void OnDrag(Vec2 delta) override;
  void OnEndDrag() override;
  float ContentY() const { return contentRT->AnchoredPosition().y; }

  float mouseDownY_ = 0;
  float contentDownY_ = 0;
  float contentMaxY_ = 0;
  float handleMaxY_ = 0;
};
