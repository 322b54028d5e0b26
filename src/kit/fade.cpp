/*
 * Fades an image by moving its colour from one value to another, holding it and, if asked, moving
 * it back. The public methods only choose the image, the colours and the last step; Run does the
 * work as a sequence on this component. The image is enabled when a run starts, and the colour the
 * run ends on decides whether it stays enabled.
 */
#include "kit/fade.h"

#include "core/helpers/routines.h"
#include "core/manager_palette.h"
#include "platform/render/shapes.h"

namespace {

/// An image fainter than this is not worth drawing.
constexpr float kFaintest = 0.05f;

Sequence Mix(Ref<Graphic> image, Color from, Color to, float duration) {
  return Routines::While(duration, [=](float t) { image->color = Lerp(from, to, t); });
}

void CallIfSet(const Action& action) {
  if (action) action();
}

}  // namespace

// Both image references must be set by the time this runs.
void Fade::OnCreate() {
  imageStandard->SetEnabled(false);
  imageAdditive->SetEnabled(false);
}

void Fade::FadeTo(Color start, Color end, Option option, Timing timing) {
  const Ref<Graphic> image = option == Option::Standard ? imageStandard : imageAdditive;
  StartSequence(Run(image, start, end, std::move(timing), LastStep::Return));
}

void Fade::FadeToBlack(Option option, Timing timing) {
  FadeTo(ManagerPalette::TransparentBlack, kBlack, option, std::move(timing));
}

void Fade::FadeToWhite(Option option, Timing timing) {
  FadeTo(ManagerPalette::TransparentWhite, kWhite, option, std::move(timing));
}

void Fade::FadeHalf(Color start, Color end, Timing timing) {
  StartSequence(Run(imageStandard, start, end, std::move(timing), LastStep::Hold));
}

void Fade::FadeBack(Color start, Color end, float raise, Action raiseCallback) {
  const Timing timing{.raise = raise, .raiseCallback = std::move(raiseCallback)};
  StartSequence(Run(imageStandard, start, end, timing, LastStep::Raise));
}

// `last` says how far the run goes. With a raise of 1 and a duration of 2, Raise takes 1 second,
// Hold 3 and Return 4, because the way back uses the raise time again.
Sequence Fade::Run(Ref<Graphic> image, Color start, Color end, Timing timing, LastStep last) {
  image->color = start;
  image->SetEnabled(true);
  co_await Mix(image, start, end, timing.raise);
  CallIfSet(timing.raiseCallback);

  if (last != LastStep::Raise) {
    co_await RealSeconds(timing.duration);
    CallIfSet(timing.durationCallback);
  }
  if (last == LastStep::Return) {
    co_await Mix(image, end, start, timing.raise);
    CallIfSet(timing.endCallback);
  }
  // After Return the image shows `start`, otherwise `end`. A hold that ends on an alpha of 1
  // therefore leaves the image on, while a raise that ends on 0 turns it off.
  image->SetEnabled((last == LastStep::Return ? start : end).a >= kFaintest);
}

Fade& AddFade(Node& canvas) {
  NodePtr node = Node::Make("Fade", {.anchors = Anchor::kFill});
  auto& fade = node->Add<Fade>();
  fade.imageStandard = node->Add<RoundedBox>();
  fade.imageAdditive = node->Add<RoundedBox>();
  fade.imageAdditive->blend = Blend::Additive;
  canvas.AddChild(std::move(node));
  return fade;
}
