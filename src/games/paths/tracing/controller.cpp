/*
 * Leads the child through the forms one at a time. Start2 queues them, ChangeForm waits and then
 * swaps the form on screen for the next in the queue, and FinishForm counts a traced form and
 * either asks for the next or ends the level.
 */
#include "games/paths/tracing/controller.h"

#include "core/manager_sound.h"
#include "platform/render/screen.h"

namespace Tracing {
namespace {

constexpr char kGameId[] = "tracing";

constexpr float kPauseBetweenForms = 0.8f;
constexpr float kPauseBeforeHand = 1;
constexpr float kPauseWithoutForms = 2;

}  // namespace

void Controller::Start2() {
  ReportStart(kGameId);
  leftItems_.assign(forms.begin(), forms.end());
  iterations = std::ssize(forms);
  HideHand();
  NextForm();
}

void Controller::End2() { ReportCompleted(kGameId); }

void Controller::NextForm() { StartSequence(ChangeForm()); }

Sequence Controller::ChangeForm() {
  animator->Play("Answer");
  co_await RealSeconds(kPauseBetweenForms);
  // Covers a level without forms, as FinishForm itself ends the level after the last one. The end
  // then comes after 0.8 + 2 = 2.8 seconds.
  if (leftItems_.empty()) {
    co_await RealSeconds(kPauseWithoutForms);
    End(true);
    co_return;
  }
  Destroy(last_);
  last_ = CreateItem(leftItems_.front());
  leftItems_.pop_front();
  animator->Play("Enter");
}

Node& Controller::CreateItem(const Template& item) {
  ManagerSound::PlayEffect(formSound);
  Node& made = itemParent->AddChild(item()).SetAnchoredPosition({});
  Form& form = *made.Get<Form>();
  form.Init();
  if (hand) StartSequence(ShowHand(form));
  return made;
}

Sequence Controller::ShowHand(Ref<Form> form) {
  co_await RealSeconds(kPauseBeforeHand);
  // During the pause the form may have been finished or replaced, so both are checked before the
  // hand appears.
  if (!form || form->IsFinished()) co_return;
  hand->node().SetActive(true);
  hand->HoldAndTrace(form->GetPath(), handSpeed * Screen::Height(), handCycleDelay);
}

void Controller::HideHand() {
  if (hand) hand->node().SetActive(false);
}

void Controller::FinishForm() {
  HideHand();
  Answer(true);
  characterSpine->SetAnimation(0, characterHappy, true);
  characterSpine->AddAnimation(0, characterIdle, true, characterDuration);
  // Counted before the fraction is taken: the first of four forms gives 1/4, and the last gives
  // 4/4.
  progress->SetAmount(Fraction(++currentLevel, iterations), Vec3{}, Camera::Current());
  currentLevel < iterations ? NextForm() : End(true);
}

}  // namespace Tracing
