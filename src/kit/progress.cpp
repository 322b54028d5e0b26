/*
 * Moves and fills the progress bar with timed sequences. An animated amount calls Show, waits for
 * the slide or the stars, then runs Fill and at last Hide. `slide_` and `moveRoutine_` let Show
 * and Hide take over from each other, and `fillRoutine_` keeps one fill running at a time. The
 * waits use real seconds.
 */
#include "kit/progress.h"

#include "core/helpers/routines.h"
#include "kit/effects/screen_fx.h"

void Progress::SetColor(ColorOption colorOption) {
  const ColorOptionConfig& config = ConfigFor(colorConfigs, colorOption);
  // Stars in flight take `starSprite_`, so the colour has to be set before they are sent.
  star->sprite = starSprite_ = config.starSprite;
  completionBg->color = config.backgroundColor;
  completionFill->color = config.fillColor;
}

void Progress::SetAmount(float amount, bool animation) {
  if (!animation) {
    completionFill->fillAmount = amount;
    return;
  }
  Show();
  // The wait lets the bar slide in before it fills. By default the fill starts after 0.7 seconds
  // and Hide is called after 1.5.
  StartSequence(FillAndHide(showDuration, amount));
}

void Progress::SetAmount(float amount, Vec3 start, Ref<Camera> cam) {
  SetAmount(amount, std::vector{start}, cam, 0);
}

void Progress::SetAmount(float amount, const std::vector<Vec3>& starts, Ref<Camera> cam,
                         float midPointRange) {
  ScreenFX& fx = *ScreenFX::Instance();
  Show();
  fx.ParticlesCurve(starts, cam, {.sprite = starSprite_, .midPointRange = midPointRange});
  StartSequence(FillAndHide(fx.FlightDuration(), amount));
}

void Progress::SetAmount(float amount, const std::vector<Vec3>& starts, Ref<Camera> cam, float span,
                         float midPointRange, float size) {
  ScreenFX& fx = *ScreenFX::Instance();
  Show();

  // The stars fly on when the level is left, and must then find no bar to fill.
  const float share = (amount - completionFill->fillAmount) / starts.size();
  // The total is kept apart from `fillAmount`, which may still be on its way when the next star
  // arrives. It is shared, so copies of the action add to one total.
  const auto reached = std::make_shared<float>(completionFill->fillAmount);
  const Action arrive = [bar = Ref(this), reached, share] {
    if (bar) bar->Fill(*reached += share);
  };
  fx.ParticlesCurveSpan(
      starts, cam, span,
      {.sprite = starSprite_, .midPointRange = midPointRange, .size = size, .arrived = arrive});

  // Allows for every departure, the flight and the last fill before the bar may leave.
  const float allFilled = fillDuration + fx.FlightDuration() + starts.size() * span;
  StartSequence(Routines::Do(allFilled, [this] { Hide(); }));
}

void Progress::SetAutohide(bool autoHide, bool show, bool hide) {
  autoHide_ = autoHide;
  if (show) Show();
  if (hide) Hide();
}

// One bar height up is the hidden place; 0 is the shown one.
void Progress::ResetAnchor() { rect->SetAnchoredPosition({0, rect->Size().y}); }

Sequence Progress::FillAndHide(float wait, float amount) {
  co_await RealSeconds(wait);
  Fill(amount);
  co_await RealSeconds(fillDuration);
  Hide();
}

void Progress::Fill(float amount) {
  animator->SetTrigger("Grow");
  // Two fills at once would pull the bar towards different amounts.
  fillRoutine_.Stop();
  fillRoutine_ = StartSequence(Routines::While(fillDuration, [this, amount](float t) {
    completionFill->fillAmount = Lerp(completionFill->fillAmount, amount, t);
  }));
}

void Progress::Show() {
  // A bar on its way in keeps its slide; one that is leaving is stopped and comes back from where
  // it is.
  if (slide_ == Slide::Showing || slide_ == Slide::Shown) return;
  moveRoutine_.Stop();
  slide_ = Slide::Showing;
  moveRoutine_ = StartSequence(SlideTo(0, Slide::Shown));
}

void Progress::Hide() {
  if (!autoHide_) return;
  if (slide_ == Slide::Hiding) moveRoutine_.Stop();  // Or Show() could no longer stop it.
  slide_ = Slide::Hiding;
  moveRoutine_ = StartSequence(SlideOut());
}

Sequence Progress::SlideOut() {
  // The state is already Hiding during this wait, so a Show that comes now cancels the slide
  // before the bar has moved.
  co_await RealSeconds(hideWait);
  co_await SlideTo(rect->Size().y, Slide::Hidden);
}

Sequence Progress::SlideTo(float y, Slide arrived) {
  co_await Routines::While(showDuration, [this, y](float t) {
    rect->SetAnchoredPosition({0, Lerp(rect->AnchoredPosition().y, y, t)});
  });
  // Reached only when the slide has run to its end; a stopped one leaves the state to whoever
  // stopped it.
  slide_ = arrived;
}
