/*
 * Drives the drop-down of option buttons and the strip behind it. Each button exists twice: a
 * place, which the grid arranges, and a display, which is what the child sees and which slides
 * between places. Outside a level the options button stands at the head, within one the return
 * button does, and SetLayout swaps them. The strip follows the last active place, using offsets
 * that ResizeDisplay measures once the grid has finished its sizes.
 */
#include "menu/drop_down/desplegable.h"

#include <cctype>

#include "core/helpers/routines.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "kit/transition.h"
#include "menu/characters.h"
#include "menu/language/lenguage.h"

namespace {

/// How far the strip is drawn back from where the scene put it, in screen pixels.
constexpr float kStripInset = 20;
/// Gives the grid time to place the return button before the strip goes there.
constexpr float kStripDelay = 0.1f;

}  // namespace

void Desplegable::OnAwakeCallback() {
  inGame = false;
  collapsed = true;
  Level::OnStart.Add(this, &Desplegable::OnStartLevel);
  Level::OnEnd.Add(this, &Desplegable::OnEndLevel);
  Level::OnRestart.Add(this, &Desplegable::OnStartLevel);
  Menu::Lenguage::OnLenguageChange.Add(this, &Desplegable::OnLanguageChange);
  // If the user's data is already there, its event may have passed, so the label is filled in at
  // once.
  ManagerUser::READY ? OnDataLoad() : ManagerUser::OnDataLoad.Add(this, &Desplegable::OnDataLoad);
  StartSequence(ResizeWhenReady());
}

Sequence Desplegable::ResizeWhenReady() {
  while (!gridLayoutResize->finished) co_await NextFrame();
  ResizeDisplay();
}

void Desplegable::ResizeDisplay() {
  const Vec2 cell = gridLayoutResize->layout->cellSize;
  optionsDisplay->SetSize(cell);
  returnDisplay->SetSize(cell);
  for (const Ref<Node>& button : expandedDisplay) button->SetSize(cell);
  // Has to happen before the positions below are read, as the new sizes can shift them.
  if (forceCanvas) ArrangeAllLayouts();

  const Vec3 home = optionsPos->Position();
  // The strip's distance from the head, less the inset. With the strip at 300 and the head at 250
  // it is 30, so a last place at 100 later puts the strip at 130.
  backgroundOffsetX_ = backgroundDisplay->Position().x - home.x - kStripInset;
  backgroundY_ = backgroundDisplay->Position().y;
  optionsDisplay->SetPosition(home);
  returnDisplay->SetPosition(home);
  SetLayout(/*level=*/false);
}

void Desplegable::Options(bool active) {
  optionsPos->SetActive(active);
  optionsDisplay->SetActive(active);
}

void Desplegable::Return(bool active) {
  returnPos->SetActive(active);
  returnDisplay->SetActive(active);
}

void Desplegable::OnLanguageChange(const std::string& code) {
  lenguageText->text = code;
  // The code is shown in capitals, "es" as "ES".
  for (char& letter : lenguageText->text) letter = std::toupper(letter);
}

void Desplegable::OnDataLoad() { OnLanguageChange(ManagerUser::UserInfo.Language); }

void Desplegable::OnStartLevel(Level&) {
  SetLayout(/*level=*/true);
  StartSequence(Routines::Do(kStripDelay, [this] { Background(); }));
}

void Desplegable::OnEndLevel(Level&) { SetLayout(/*level=*/false); }

// Folds the options away without a slide and leaves exactly one of the two head buttons active.
void Desplegable::SetLayout(bool level) {
  inGame = level;
  for (const Ref<Node>& place : expandedPos) place->SetActive(false);
  for (const Ref<Node>& button : expandedDisplay) button->SetActive(false);
  Options(!level);
  Return(level);
}

void Desplegable::Callback() {
  collapsed ? Expand() : Collapse();
  // Must come last: Expand and Collapse stop all sequences, which would include the strip's, and
  // they decide which places are active.
  Background();
}

// Places and displays are matched by position, so both lists need the same length and order.
// Stopping the sequences first keeps an unfinished fold from moving or hiding the same buttons.
void Desplegable::Expand() {
  StopAllSequences();
  for (size_t i = 0; i < expandedPos.size(); ++i) {
    expandedPos[i]->SetActive(true);
    StartSequence(Slide(expandedDisplay[i], optionsPos->Position(), expandedPos[i], true));
  }
  collapsed = false;
}

void Desplegable::Collapse() {
  StopAllSequences();
  for (size_t i = 0; i < expandedPos.size(); ++i) {
    // Starts from where the button is now, so a fold that interrupts an unfold doesn't jump.
    StartSequence(Slide(expandedDisplay[i], expandedDisplay[i]->Position(), optionsPos, false));
    // The places go at once, though the buttons are still sliding, so that Background already
    // finds the shorter row.
    expandedPos[i]->SetActive(false);
  }
  collapsed = true;
}

Sequence Desplegable::Slide(Ref<Node> button, Vec3 start, Ref<Node> target, bool endsActive) {
  button->SetActive(true).SetPosition(start);
  // The target's position is read anew at each step, because the grid may still move a place that
  // has just been activated.
  co_await Routines::While(
      moveDuration, [=](float t) { button->SetPosition(Lerp(start, target->Position(), t)); });
  button->SetActive(endsActive);
}

void Desplegable::Background() {
  // Places were just switched on or off, so their positions are stale until the grid arranges
  // them.
  gridLayoutResize->layout->Arrange();
  Vec3 last;
  for (const Node* place : groupPos->Children()) {
    // The last active child in order wins; hidden places don't count.
    if (place->IsActiveSelf()) last = place->Position();
  }
  const Vec3 start = backgroundDisplay->Position();
  const Vec3 end{last.x + backgroundOffsetX_, backgroundY_, last.z};
  StartSequence(Routines::While(moveDuration, [strip = backgroundDisplay, start, end](float t) {
    strip->SetPosition(Lerp(start, end, t));
  }));
}

void Desplegable::CallbackSound() {
  // The result of Mute is taken as the new state, which picks the icon and is saved at once.
  ManagerUser::UserInfo.Muted = ManagerSound::Mute();
  soundImage->sprite = ManagerUser::UserInfo.Muted ? soundOff : soundOn;
  ManagerUser::DataSave();
}

void Desplegable::CallbackReturn() {
  // Read while the level is still the active scene: "Flow3" gives 5, and a scene that is no level
  // gives -1.
  animalIndex = Menu::CharacterOfScene(ManagerScenes::activeScene);
  inGame = false;
  Collapse();
  Return(false);
  Options(true);
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
  Transition::GoToScene("Menu", true);
}
