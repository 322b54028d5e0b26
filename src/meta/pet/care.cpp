/*
 * Turns pointer events on the pet into progress on its three bars. Pressing a thing on the tray
 * calls one of the Down methods, which arms a set of reactions. Those add to running totals, work
 * out the bar's fill from the totals and call CompleteBar when it reaches 1. The totals last for
 * the whole visit, so changing tools or bars keeps what was done. Each kind of care checks IsFull
 * before it updates its bar, so a full bar is not completed again.
 */
#include "core/helpers/routines.h"
#include "core/manager_sound.h"
#include "meta/pet/tamagochi.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"

// A bar's fill is mixed with Lerp, which ends on exactly 1, so no rounding keeps it from
// completing.
namespace Menu {
namespace {

// Slots on the tray, in the order in which OpenPanel hands over the pictures. If that order
// changes, these must change too, or a picture arms the wrong care.
constexpr int kPatItem = 0, kSpongeItem = 1;
constexpr float kHeartUnits = 2;
constexpr float kFillTime = 0.4f;
constexpr float kEatingTime = 1.6f;
constexpr float kBites[]{0.3f, 0.7f};

// True only for the step that reaches the middle: 0.49 to 0.52 counts, 0.52 to 0.55 does not.
bool CrossedHalfWay(float before, float after) { return before < 0.5f && after >= 0.5f; }

/// The pixels from `last` to the pointer, which becomes the new `last`.
float StepOfFinger(Vec2& last) {
  return Distance(std::exchange(last, Input::PointerPosition()), Input::PointerPosition());
}

}  // namespace

Vec2 Tamagochi::PointerInWorld() const { return cam->ScreenToWorld(Input::PointerPosition()); }

// --- The heart ---

void Tamagochi::DownPink(int item_id) {
  DismissHand();
  if (item_id == kPatItem) return Arm({{&OnMouseEvents::OnClick, &Tamagochi::Pat}});
  // A tickle restarts on entering as well as on pressing, because TickleOn measures from
  // heartFingerPos_. Otherwise a finger that left on one side and came back on the other would be
  // paid for the way between.
  Arm({{&OnMouseEvents::OnDrag, &Tamagochi::TickleOn},
       {&OnMouseEvents::OnDown, &Tamagochi::BeginTickle},
       {&OnMouseEvents::OnEnter, &Tamagochi::BeginTickle},
       {&OnMouseEvents::OnExit, &Tamagochi::EndTickle},
       {&OnMouseEvents::OnUp, &Tamagochi::EndTickle}});
}

void Tamagochi::Pat() {
  clickHeartParticle->Emit(heartHeartsOnClick);
  ++heartClicks_;
  ManagerSound::PlayEffect(Tickle);
  if (CrossedHalfWay(prevPinkProgress_, pinkProgress_)) ShowLove();
  if (!IsFull(kHeart)) UpdateHeart();
}

void Tamagochi::BeginTickle() { heartFingerPos_ = Input::PointerPosition(); }

void Tamagochi::TickleOn() {
  heartTickleDone_ += StepOfFinger(heartFingerPos_);
  dragHeartParticle->node().SetPosition(PointerInWorld());
  if (!dragHeartParticle->IsPlaying()) dragHeartParticle->Play();
  if (IsFull(kHeart)) return;
  UpdateHeart();
  if (CrossedHalfWay(prevPinkProgress_, pinkProgress_)) {
    clickHeartParticle->Emit(heartHeartsOnClick);
    ShowLove();
  }
}

void Tamagochi::UpdateHeart() {
  // Pats and strokes add up, so they can be mixed. Fifteen pats make 1 of the 2 units needed, and
  // the bar shows 0.15 + 0.85 * 0.5 = 0.575. Strokes alone need 2 * 4 = 8 screen heights.
  const float units = Fraction(heartClicks_, heartClicksNeeded) +
                      heartTickleDone_ / (heartTickleDistance * Screen::Height());
  prevPinkProgress_ = std::exchange(pinkProgress_, Lerp(kEmptyFill, 1, units / kHeartUnits));
  tamagochiBars[kHeart]->SetFill(pinkProgress_, kFillTime);
  if (pinkProgress_ >= 1) CompleteBar(kHeart);
}

void Tamagochi::ShowLove() {
  ManagerSound::PlayEffect(Love);
  happyHeartParticle->Play();
  animalSpine->PlayOnce("happy");
}

// --- The wash ---

void Tamagochi::DownBlue(int item_id) {
  withSponge_ = item_id == kSpongeItem;
  Arm({{&OnMouseEvents::OnEnter, &Tamagochi::WashEnters},
       {&OnMouseEvents::OnExit, &Tamagochi::WashLeaves},
       {&OnMouseEvents::OnDown, &Tamagochi::BeginWash},
       {&OnMouseEvents::OnUp, &Tamagochi::EndWash}});
}

void Tamagochi::WashEnters() {
  if (!withSponge_) blueBubblesSmallParticle->Play();
  blueFingerIn_ = true;
}

void Tamagochi::WashLeaves() {
  if (!withSponge_) blueBubblesSmallParticle->Stop();
  blueFingerIn_ = false;
}

void Tamagochi::BeginWash() {
  Log::Debug("BlueAction3");
  if (withSponge_) {
    blueSpongeTransform->SetActive(true).SetPosition(PointerInWorld());
    blueBubblesSmallParticle->Play();
  } else {
    blueDropSmallParticle->node().SetPosition(PointerInWorld());
    blueDropSmallParticle->Play();
    dropsSound.SetVolume(ManagerSound::VOLUME_EFFECTS);
    dropsSound.Play();
  }
  blueFingerIn_ = true;
  // Stops a loop that may still be running, as two of them would both add to the totals.
  blueRoutine_.Stop();
  blueRoutine_ = StartSequence(Washing());
}

void Tamagochi::EndWash() {
  Log::Debug("BlueAction4");
  blueSpongeTransform->SetActive(false);
  blueBubblesSmallParticle->Stop();
  blueDropSmallParticle->Stop();
  dropsSound.Stop();
  blueRoutine_.Stop();
  blueFingerIn_ = false;
}

Sequence Tamagochi::Washing() {
  Log::Debug("BlueAction1");
  for (;;) {
    co_await NextFrame();
    // Taken even outside the pet or with the bar full, so that blueFingerPos_ stays current and
    // the way outside is not counted on return.
    const float rubbed = StepOfFinger(blueFingerPos_);
    Node& tool = withSponge_ ? *blueSpongeTransform : blueDropSmallParticle->node();
    tool.SetPosition(PointerInWorld());
    if (!blueFingerIn_ || IsFull(kWater)) continue;
    if (withSponge_) {
      blueFingerDone_ += rubbed * Time::Delta();
    } else {
      blueTimerDone_ += Time::Delta();
    }
    UpdateWater();
  }
}

void Tamagochi::UpdateWater() {
  // Shower and sponge add up to one share. Two of the four seconds under the shower give 0.5, a
  // fill of 0.575, and the sponge can do the rest.
  const float done = blueTimerDone_ / blueTimerDuration +
                     blueFingerDone_ / (blueFingerDistance * Screen::Height());
  const float before = std::exchange(blueProgress_, Lerp(kEmptyFill, 1, done));
  tamagochiBars[kWater]->SetFill(blueProgress_);
  const bool clean = blueProgress_ >= 1;
  if (clean || CrossedHalfWay(before, blueProgress_)) animalSpine->PlayOnce("happy");
  if (!clean) return;
  blueBubblesBigParticle->Stop();
  CompleteBar(kWater);
}

// --- The food ---

void Tamagochi::DownGreen(int item_id) {
  // The item is a slot, and the menu turns it into a food: if the menu starts 5, 2, 0, slot 1 is
  // food 2.
  const int food = menu_.at(item_id);
  foodImage->sprite = clickFood[food];
  foodParticles->setup.colors = {foodColors[food]};
  foodObject->SetActive(true);
  FollowFinger();
  Arm({{&OnMouseEvents::OnEnter, &Tamagochi::Feed}});
}

void Tamagochi::UpGreen() {
  foodObject->SetActive(false);
  Disarm();
}

// The food hangs on the canvas and takes the pointer's screen position as it is, while the sponge
// and the drops need PointerInWorld.
void Tamagochi::FollowFinger() {
  if (foodObject->IsActiveSelf()) foodObject->SetPosition(Input::PointerPosition());
}

void Tamagochi::Feed() {
  animalSpine->SetAnimation(0, "eat", false);
  animalSpine->AddAnimation(0, "idle", true, kEatingTime);
  ManagerSound::PlayEffect(Food);
  foodParticles->Emit(particleCount);
  for (const float delay : kBites) {
    StartSequence(Routines::Do(delay, [this] { ManagerSound::PlayEffect(moreFood); }));
  }
  // Disarms too, so one carried piece feeds once, even if the finger leaves the pet and returns.
  UpGreen();

  ++foodPoints_;
  if (IsFull(kFood)) return;
  // Three pieces fill the bar in steps of 0.433, 0.717 and 1.
  const float fill = Lerp(kEmptyFill, 1, Fraction(foodPoints_, foodFeedAmount));
  tamagochiBars[kFood]->SetFill(fill, kFillTime);
  if (foodPoints_ == foodFeedAmount) CompleteBar(kFood);
}

}  // namespace Menu
