#pragma once

#include "platform/render/graphic.h"

/// A colour over the whole screen that rises, holds and falls back.
class Fade final : public Component {
 public:
  enum class Option { Standard, Additive };

  /// Times are seconds. Every callback may be empty.
  struct Timing {
    float raise = 0;
    float duration = 0;  ///< Of the hold.
    Action raiseCallback;
    Action durationCallback;
    Action endCallback;
  };

  Ref<Graphic> imageStandard;
  Ref<Graphic> imageAdditive;

  /// From `start` to `end`, and after the hold back again.
  void FadeTo(Color start, Color end, Option option, Timing timing);
  void FadeToBlack(Option option, Timing timing);
  void FadeToWhite(Option option, Timing timing);

  /// The raise and the hold only.
  void FadeHalf(Color start, Color end, Timing timing);

  /// The raise only.
  void FadeBack(Color start, Color end, float raise, Action raiseCallback);

 private:
  enum class LastStep { Raise, Hold, Return };

  void OnCreate() override;
  Sequence Run(Ref<Graphic> image, Color start, Color end, Timing timing, LastStep last);
};

/// Adds a fade with its two images to a canvas.
Fade& AddFade(Node& canvas);
