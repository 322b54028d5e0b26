/*
 * Answers the events of the levels, the finish screen and the drop-down with sounds, rewards,
 * saves and scene changes. Tables pair the level and finish-screen events with their handlers, so
 * subscribing and removing walk the same lists. The end of a level leaves its outcome in
 * FinishScreen's static fields and then merges that scene in, whose own events lead to a replay,
 * the menu, the map or another reward. ManagerScenes::activeScene links these steps: it names the
 * game that is paid, scored and replayed.
 */
#include "app/event_hub.h"

#include "core/main.h"
#include "core/manager_items.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "kit/level.h"
#include "kit/transition.h"
#include "menu/carousel/controller.h"
#include "menu/drop_down/desplegable.h"
#include "menu/drop_down/desplegable2.h"
#include "menu/finish/finish_screen.h"

namespace EventHub {
namespace {

using Menu::FinishScreen;

/// The finish screen stays until the transition has covered it.
constexpr float kFinishScreenLinger = 0.5f;

/// Pays the active scene's reward, without saving it. A scene without a row pays nothing.
void PayReward() {
  const auto row = Main::gameRewards.find(ManagerScenes::activeScene);
  const V4 reward = row == Main::gameRewards.end() ? V4{} : row->second;
  // Set even when the scene has no row, so the amount of an earlier level does not linger on the
  // finish screen. The cast drops any fraction of the sum.
  FinishScreen::reward_amount = static_cast<int>(reward.Sum());
  ManagerUser::AddResources(reward);
}

// The character travels in a static field and not in the call, so it is set before the transition
// is requested.
void ReturnToMenu(int character) {
  Menu::Controller::goToThis = character;
  Transition::GoToScene("Menu", true);
}

// --- Levels ---

/// The level's own music, and nothing that was said before it.
void PlayLevelMusic(const Level& level) {
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
  ManagerSound::PlayBackground(level.backgroundSound);
}

// The music comes first because PlayLevelMusic stops all narration: called after the instruction,
// it would cut it off.
void OnLevelStart(Level& level) {
  PlayLevelMusic(level);
  if (level.playInstructionOnEnter) ManagerSound::PlayNarration(level.instructionSound);
  Desplegable2::Show();
  Desplegable2::Instance()->ShowBack();
}

// Unlike a start, a restart does not repeat the instruction.
void OnLevelRestart(Level& level) {
  PlayLevelMusic(level);
  Desplegable2::Instance()->ShowBack();
}

// Fills the static fields before it requests the scene, so the screen finds them set whenever it
// is created.
void OpenFinishScreen(const Level& level) {
  Desplegable2::Hide();
  FinishScreen::game_result_victory = level.victory;
  // Any answer but -1 enables the button. OnLevelEnd has already paid the reward of a win, so
  // purchases are judged after it.
  FinishScreen::world_button_enabled =
      ManagerItems::CanPurchaseSomething(ManagerUser::UserInfo.resources) != -1;
  FinishScreen::colorOption = level.colorOption;
  FinishScreen::gameName = ManagerScenes::activeScene;
  FinishScreen::nextLevelScene = level.nextLevel;
  ManagerScenes::LoadSceneAdditiveMerge("FinishScreen");
}

// A loss pays nothing and records no score, yet still opens the finish screen. The background
// music is left playing.
void OnLevelEnd(Level& level) {
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  if (level.victory) {
    // The reward first, so that the one save that records the win holds its reward as well.
    PayReward();
    ManagerUser::ScoreLevel(level.score, ManagerScenes::activeScene);
  }
  // A child who is already leaving keeps the win, but is not stopped for it.
  if (!Transition::IsUnderWay()) OpenFinishScreen(level);
}

void OnLevelAnswerGood(Level&) { ManagerSound::PlayEffect(Main::Instance()->goodAnswer); }
void OnLevelAnswerWrong(Level&) { ManagerSound::PlayEffect(Main::Instance()->wrongAnswer); }
void OnLevelClickBack(Desplegable& dropDown) { ReturnToMenu(dropDown.animalIndex); }

// --- The finish screen ---

void OnFinishScreenClickReplay(FinishScreen& screen) {
  // A replay loads the active scene again. Showing the drop-down undoes the Hide of
  // OpenFinishScreen.
  Transition::GoToScene(ManagerScenes::activeScene, true);
  Desplegable2::Show();
  screen.OutAndDestroy();
}

void OnFinishScreenClickReturn(FinishScreen& screen) {
  ReturnToMenu(screen.animalIndex);
  screen.Destroy(kFinishScreenLinger);
}

void OnFinishScreenClickMap(FinishScreen& screen) {
  Transition::GoToScene("Map", true);
  screen.Destroy(kFinishScreenLinger);
}

// Pays the scene's reward on top of what a win has already paid. PayReward does not save and no
// ScoreLevel follows here, so this handler has to save by itself.
void OnFinishScreenReward(FinishScreen&) {
  PayReward();
  ManagerUser::DataSave();
}

// --- The drop-down ---

void OnClickLenguage(Desplegable2&) { ManagerScenes::LoadSceneAdditiveMerge("Language"); }

bool OnClickBack(Desplegable2& dropDown) {
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
  ReturnToMenu(dropDown.animalIndex);
  dropDown.ShowOptions();
  // In a SmartEvent, true lets the handlers behind this one run as well.
  return true;
}

void OnClickSound(Desplegable2& dropDown) {
  // Keeps the state that Mute returns, so the icon and the save both follow the sound manager and
  // not a flag flipped here.
  ManagerUser::UserInfo.Muted = ManagerSound::Mute();
  dropDown.ChangeValumeSprite(ManagerUser::UserInfo.Muted);
  ManagerUser::DataSave();
}

// An event of one subject and a plain function that takes the same subject. Sharing the type
// parameter makes a handler listed under another subject's event fail to compile.
template <class Subject>
using Subscription = std::pair<Event<Subject&>*, void (*)(Subject&)>;

const Subscription<Level> kLevelEvents[]{
    {&Level::OnStart, OnLevelStart},
    {&Level::OnRestart, OnLevelRestart},
    {&Level::OnEnd, OnLevelEnd},
    {&Level::OnAnswerGood, OnLevelAnswerGood},
    {&Level::OnAnswerWrong, OnLevelAnswerWrong},
};

const Subscription<FinishScreen> kFinishScreenEvents[]{
    {&FinishScreen::OnClickReplay, OnFinishScreenClickReplay},
    {&FinishScreen::OnClickReturn, OnFinishScreenClickReturn},
    {&FinishScreen::OnClickMap, OnFinishScreenClickMap},
    {&FinishScreen::OnClickReward, OnFinishScreenReward},
};

}  // namespace

void StartLevelEvents() {
  for (const auto& [event, handler] : kLevelEvents) event->Add(handler);
  Desplegable::OnClickReturn.Add(&OnLevelClickBack);
}

void StartFinishScreenEvents() {
  for (const auto& [event, handler] : kFinishScreenEvents) event->Add(handler);
}

// The events are static members, so the handlers can be added without waiting for an instance of
// the drop-down.
void CreateDesplegable() {
  ManagerScenes::LoadSceneAdditiveMerge("Desplegable");
  Desplegable2::ClickLanguage.Add(&OnClickLenguage);
  Desplegable2::ClickBack += &OnClickBack;
  Desplegable2::ClickSound.Add(&OnClickSound);
}

void ClearLevelEvents() {
  for (const auto& [event, handler] : kLevelEvents) event->Remove(handler);
}

void ClearFinishScreenEvents() {
  for (const auto& [event, handler] : kFinishScreenEvents) event->Remove(handler);
}

// The number of points is ignored: one point sounds the same as ten.
void OnLevelScore(int) { ManagerSound::PlayEffect(Main::Instance()->scorePointsSound); }

}  // namespace EventHub
