/*
 * Takes the child through the drawings one by one, with a pointing hand when the tutorial is on. A
 * finished Drawing calls FinishedDrawing, which plays the picture's narration and after a pause
 * either has UnloadDrawing swap in the next one or ends the level. Drawings reach the controller
 * through instance, so it is set before the first of them is loaded.
 */
#include "games/paths/dots/controller.h"

#include "core/helpers/routines.h"
#include "core/manager_sound.h"

namespace Dots {
namespace {

constexpr char kGameId[] = "dots";

constexpr float kHintSpan = 3.5f, kHintTravelTime = 1.5f;
constexpr float kTimeForTheName = 1.5f;
constexpr float kOutTime = 0.5f;

}  // namespace

void Controller::Start2() {
  ReportStart(kGameId);
  instance = this;
  LoadDrawing(0, false);
  if (!tutorial || !hand) return RemoveHand();
  hand->node().SetActive(false);
  routine_ = StartSequence(Routines::Every(kHintSpan, [this] { ShowNextConnection(); }));
}

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::ShowNextConnection() {
  // The last dot of the chain has no NextDot, so there is no pair to point between.
  if (current_drawing_s->done || !current_drawing_s->currentDot->NextDot) return;
  const auto [from, to] = current_drawing_s->GetCurrentDotsPosition();
  hand->node().SetActive(true);
  hand->HoldAndTravel(cam->WorldToScreen(from), cam->WorldToScreen(to), kHintTravelTime);
}

void Controller::RemoveHand() {
  // Stopped first, because the repeating hint uses the hand that is destroyed below.
  routine_.Stop();
  if (!hand) return;
  hand->StopAllSequences();
  Destroy(hand->node().Parent());
}

void Controller::LoadDrawing(int n, bool play_animation) {
  current_drawing_ = drawingParent->AddChild(drawings.at(n)()).SetLocalPosition({});
  current_drawing_s = current_drawing_->Get<Drawing>();
  if (play_animation) animator->Play("In");
  Log::Debug("YES");
}

void Controller::UnloadDrawing() {
  animator->Play("Out");
  StartSequence(Routines::Do(kOutTime, [this] {
    Destroy(current_drawing_);
    // FinishedDrawing has already raised currentLevel, so it is the index of the next drawing.
    LoadDrawing(currentLevel, true);
  }));
}

void Controller::ConnectedDot() const { ManagerSound::PlayEffect(connectClip); }

void Controller::FinishedDrawing() {
  RemoveHand();
  Answer(true);
  progress->SetAmount(Fraction(++currentLevel, drawings.size()), Vec3{}, Camera::Current());
  ManagerSound::PlayNarration(current_drawing_s->audioClip);
  StartSequence(Routines::Do(kTimeForTheName, [this] {
    currentLevel < std::ssize(drawings) ? UnloadDrawing() : End(true);
  }));
}

}  // namespace Dots
