#pragma once

#include "platform/input/input.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"

/// A fake touch and its marker.
class TouchCustom final : public Component, public PointerListener {
 public:
  Ref<Image> circleImage;
  Touch touch;

 private:
  void OnPress() override;
};

/// Makes fake touches with the mouse; it belongs on a screen canvas. The left button makes a touch
/// that ends with it. The right one leaves its touch pinned, until the left takes it up again.
class TouchSimulator final : public Component {
 public:
  /// The marker that the pointer has just pressed.
  static inline Ref<TouchCustom> pressedTouch;

  Sprite circleSprite;

  /// The live fake touches, oldest first.
  static std::vector<Touch> touches();

 private:
  void OnUpdate() override;
  Sequence Press(Vec2 position);
  Sequence Move(Vec2 position);
  Sequence Release(Ref<TouchCustom> released);
  void Pin();
  TouchCustom& AddTouch(Vec2 position);

  Ref<TouchCustom> held_;
};
