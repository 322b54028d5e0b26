/*
 * Turns a memory card over and swaps its two faces on the way. A tap starts a revealing flip,
 * whose end hands the picture and place to the controller; the controller starts the flip back if
 * the pair was wrong. SetImage has to come before the first tap, since it sets the controller and
 * unblocks the card.
 */
#include "games/pictures/memory/card.h"

#include "core/helpers/routines.h"
#include "core/manager_sound.h"
#include "games/pictures/memory/controller.h"

namespace FindPairs {
namespace {

constexpr Vec3 kHalfTurn{0, 180, 0};

}  // namespace

void Card::OnFirstFrame() { anim = node().AddChild(effectPrefab()).Get<Animator>(); }

void Card::SetImage(int pictureId, int place, Sprite image, Controller& dealer) {
  id = pictureId;
  pos = place;
  controller = dealer;
  frontSprite->sprite = std::move(image);
  blocked = false;
  TurnBack();
  dealt();
}

void Card::TurnBack() {
  hidden = true;
  ShowFace(false);
  node().SetLocalRotation({});
  back->SetLocalRotation({});
}

void Card::Hide() {
  ShowFace(false);
  hidden = blocked = true;
}

void Card::OnRelease() {
  if (blocked || !hidden || fliping || controller->gameFinished) return;
  StartSequence(Flip(flipRevealTime, true, [this] { controller->FlipCard(id, pos); }));
}

void Card::startFlipBack() {
  StartSequence(Flip(flipCoverTime, false, {}));
  SetBackImage(interrogante2);
}

Sequence Card::Flip(float time, bool reveal, ::Action endCallback) {
  // Changed before the turn starts: a card being revealed refuses taps from now on, and one being
  // covered is held back by fliping until it lies still.
  hidden = !reveal;
  fliping = true;

  // Every flip runs from no turn to a half turn, so the side that comes up is mounted reversed.
  node().SetLocalRotation({});
  (reveal ? back : front)->SetLocalRotation({});
  (reveal ? front : back)->SetLocalRotation(kHalfTurn);

  co_await Routines::While(time, [this, reveal](float t) {
    node().SetLocalRotation(Lerp(Vec3{}, kHalfTurn, t));
    // The swap comes at the first step past half way, when the card is edge on. Later steps find
    // the front as wanted and return, so the sound plays once a flip.
    if (t <= 0.5f || front->IsActiveSelf() == reveal) return;
    ShowFace(reveal);
    ManagerSound::PlayEffect(controller->cardFlipSound);
  });
  if (endCallback) endCallback();
  fliping = false;
}

void Card::ShowFace(bool face) {
  front->SetActive(face);
  back->SetActive(!face);
}

}  // namespace FindPairs
