/*
 * Hands pointer events to the Drawing that owns the chain, and fades out a dot's number when
 * asked.
 */
#include "games/paths/dots/dot.h"

#include "core/helpers/routines.h"
#include "games/paths/dots/drawing.h"

namespace Dots {
namespace {

constexpr float kLabelFadeTime = 0.3f;

}  // namespace

void Dot::FadeLabel() {
  if (!Text) return;
  // The colour is copied at the start, so each step fades from the same value and the alpha falls
  // evenly to zero.
  const auto fade = [label = Text, color = Text->color](float t) {
    if (label) label->color = Lerp(color, color.WithAlpha(0), t);
  };
  StartSequence(
      Routines::WhileDo(kLabelFadeTime, fade, [label = Ref(Text->node())] { Destroy(label); }));
}

void Dot::OnPress() { Drawing->DotDown(*this); }
void Dot::OnPointerOver() { Drawing->DotOver(*this); }
void Dot::OnRelease() { Drawing->DotUp(); }

}  // namespace Dots
