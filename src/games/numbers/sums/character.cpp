// The controller's character, who steps aside when he is tapped.

#include "games/numbers/sums/controller.h"
#include "kit/ratios.h"

namespace Suma {
namespace {

// World units.
constexpr float kNarrowShift = -0.5f;
constexpr float kOpeningShift = 1.2f;

// Seconds.
constexpr float kSlideTime = 0.2f;
constexpr float kLongestPress = 10;

}  // namespace

// Works out the two resting places: shown, with the centre half of char_width in from the left
// edge before the narrow shift, and hidden, a full char_width beyond that edge. They differ in x
// only, so the slide is level.
void Controller::PlaceCharacter() {
  Node& character = characterSpine->node();
  const bool narrow = Ratios::height_to_width < NumberGames::kNarrowScreen;
  shownPosition_ = hiddenPosition_ = character.LocalPosition();
  shownPosition_.x = char_width / 2 - HalfViewWidth() + (narrow ? kNarrowShift : 0);
  hiddenPosition_.x = -HalfViewWidth() - char_width;
  character.SetLocalPosition(shownPosition_ + Vec3{kOpeningShift, 0});
}

// A press of ten seconds or more, or one during a slide, does nothing. The ends are chosen before
// characterShown_ flips, and the routine keeps copies of them.
void Controller::ClickSpine(float press_time) {
  if (press_time >= kLongestPress || spineBlocked_) return;
  const Vec3 from = characterShown_ ? shownPosition_ : hiddenPosition_;
  const Vec3 to = characterShown_ ? hiddenPosition_ : shownPosition_;
  characterShown_ = !characterShown_;
  spineBlocked_ = true;
  StartSequence(Routines::WhileDo(
      kSlideTime,
      [=, this](float t) { characterSpine->node().SetLocalPosition(Lerp(from, to, t)); },
      [this] { spineBlocked_ = false; }));
}

Sequence Controller::SpineRoutine() {
  // A press time of 1 is under the limit, so a hidden character slides back in for the win.
  if (!characterShown_) ClickSpine(/*press_time=*/1);
  co_await React("win");
  spineBlocked_ = false;
}

Sequence Controller::SpineWrongAnswer() {
  co_await React("wrong");
  spineBlocked_ = false;
}

}  // namespace Suma
