#pragma once

#include "platform/input/listeners.h"
#include "platform/render/text.h"

namespace Dots {

class Drawing;

/// A numbered point of a drawing. It passes the pointer on to that drawing.
class Dot final : public Component, public PointerListener {
 public:
  bool IsFirst = false;  ///< The chain starts here, and not at the first dot among the children.
  bool IsLast = false;   ///< Reaching it completes the drawing.
  bool Loops = false;    ///< When it completes the drawing, a line joins it to the first dot.

  Ref<Dot> NextDot;
  Ref<Dots::Drawing> Drawing;
  Ref<::Text> Text;

  Vec2 LocalPosition() const { return node().LocalPosition().xy(); }

  /// Fades its number out, and then destroys it.
  void FadeLabel();

 private:
  void OnPress() override;
  void OnPointerOver() override;
  void OnRelease() override;
};

}  // namespace Dots
