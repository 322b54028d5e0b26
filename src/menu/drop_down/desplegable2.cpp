/*
 * Moves the corner menu's buttons by sliding each one towards a separate place node and by
 * switching nodes on and off. ShowOptions and ShowBack leave one button out, while CallbackOptions
 * folds or unfolds language and sound. These changes stop the running sequences first, so that an
 * old slide can't move or hide a button that a new one is using.
 */
#include "menu/drop_down/desplegable2.h"

#include "core/helpers/routines.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "menu/characters.h"

namespace {

// Starts from where the follower is now, so repeated steps compound: two steps of 0.5 leave a
// quarter of the way. At t = 1 it lands on the target.
void Approach(Node& follower, const Node& target, float t) {
  follower.SetPosition(Lerp(follower.Position(), target.Position(), t));
}

}  // namespace

void Desplegable2::OnAwakeCallback() {
  ShowOptions();
  optionsT->SetLocalPosition({});
  ChangeValumeSprite(ManagerSound::MUTED);
}

void Desplegable2::Show() {
  Log::Debug("SHOW DESPLEGABLE");
  Instance()->parentObject->SetActive(true);
}

void Desplegable2::Hide() {
  Log::Debug("HIDE DESPLEGABLE");
  Instance()->parentObject->SetActive(false);
}

void Desplegable2::ShowOptions() {
  Log::Debug("Desplegable2.ShowOptions");
  collapsed = true;
  ShowOnly(optionsT, optionsTP);
}

void Desplegable2::ShowBack() {
  Log::Debug("Desplegable2.ShowBack");
  collapsed = false;
  ShowOnly(backT, backTP);
}

void Desplegable2::ShowOnly(const Ref<Node>& button, const Ref<Node>& place) {
  for (const Ref<Node>& part :
       {optionsT, optionsTP, backT, backTP, languageT, languageTP, soundT, soundTP}) {
    part->SetActive(part == button || part == place);
  }
  StopAllSequences();
  StartSequence(Follow(button, place));
}

void Desplegable2::CallbackOptions() {
  StopAllSequences();
  if (collapsed) {
    Unfold(soundT, soundTP);
    Unfold(languageT, languageTP);
  } else {
    StartSequence(FoldAway(soundT, soundTP));
    StartSequence(FoldAway(languageT, languageTP));
  }
  collapsed = !collapsed;
}

void Desplegable2::CallbackBack() {
  // Set before the event, so that its handlers can read it from the menu they are given.
  animalIndex = Menu::CharacterOfScene(ManagerScenes::activeScene);
  ClickBack.Trigger(*this);
}

void Desplegable2::Unfold(const Ref<Node>& button, const Ref<Node>& place) {
  place->SetActive(true);
  // A fold leaves the button faded, even when it is cut short, so the alpha has to be restored.
  button->SetActive(true).alpha = 1;
  StartSequence(Follow(button, place));
}

// Takes its nodes by value, because the coroutine goes on after the caller's references may have
// ended.
Sequence Desplegable2::Follow(Ref<Node> follower, Ref<Node> target) {
  co_await Routines::While(speed, [=](float t) { Approach(*follower, *target, t); });
}

Sequence Desplegable2::FoldAway(Ref<Node> button, Ref<Node> place) {
  place->SetActive(false);
  co_await Routines::While(speed, [this, button](float t) {
    Approach(*button, *optionsTP, t);
    button->alpha = Clamp01(1 - t);
  });
  button->SetActive(false);
}
