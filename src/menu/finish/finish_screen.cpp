/*
 * Runs the screen that closes a level. The first frame turns it into a victory or a defeat by
 * showing some parts and destroying others, and then announces itself through OnStarted. After
 * that the button callbacks mostly pass on events, while the reward and the way to the next level
 * are handled here.
 */
#include "menu/finish/finish_screen.h"

#include "core/helpers/routines.h"
#include "core/manager_sound.h"
#include "kit/transition.h"
#include "menu/characters.h"
#include "menu/map_request.h"

namespace Menu {
namespace {

constexpr float kFanfareDelay = 0.5f;
constexpr float kOutTime = 0.5f;
constexpr float kCountTime = 0.6f;

/// The map swaps it for a pet that the player can afford.
constexpr int kPetToOffer = 4;

}  // namespace

void FinishScreen::OnFirstFrame() {
  if (!subsceneParent) subsceneParent = node();
  worldButton->SetActive(world_button_enabled);
  Log::Debug("nombre subscene parent {}", subsceneParent->name);

  animalIndex = std::max(CharacterOfScene(gameName), 0);
  if (IsLevelOf("Puzzle", gameName)) {
    for (Node* confetti : confetisParent->Children()) confetti->Place(kConfettiPlace);
  }
  game_result_victory ? ShowVictory() : ShowDefeat();
  OnStarted(*this);
}

void FinishScreen::ShowVictory() {
  // The narration starts at once, and the fanfare follows half a second later.
  StartSequence(Routines::Do(kFanfareDelay, [this] { ManagerSound::PlayEffect(goodAudio); }));
  ManagerSound::PlayNarration(wellDone);

  const ColorOptionConfig& config = GetConfig(colorOption);
  goodText->SetActive(true);
  rewardText->color = config.textColor;
  ShowAmount(reward_amount);
  starImage->sprite = config.starSprite;
  rewardBurst->setup.sprites = {config.starSprite};
  ::Destroy(badText);

  // Stays false after a defeat or with nothing to pay, and then RewardCallback does nothing.
  rewardOffered_ = reward_amount > 0;
  porDos->SetActive(rewardOffered_);
}

void FinishScreen::ShowDefeat() {
  ManagerSound::PlayEffect(badAudio);
  badText->SetActive(true);
  // Hidden too, because what is destroyed is still drawn in this frame.
  for (const Ref<Node>& part : {goodText, smallCloud, confetisParent}) {
    ::Destroy(part->SetActive(false));
  }
  porDos->SetActive(false);
}

void FinishScreen::RewardCallback() {
  // Reads and clears the flag in one step, so a second tap returns before OnClickReward can fire
  // again.
  if (!std::exchange(rewardOffered_, false)) return;
  // Kept from before the event, whose handlers may change reward_amount. With 100 before and 100
  // after, the label counts from +100 through +150 to +200.
  const int before = reward_amount;
  OnClickReward(*this);

  porDos->SetActive(false);
  rewardBurst->Play();
  animator->Play("Reward");
  ManagerSound::PlayEffect(rewardAudio);
  StartSequence(Routines::While(kCountTime, [this, before](float t) {
    ShowAmount(before + static_cast<int>(reward_amount * Clamp01(t)));
  }));
}

void FinishScreen::MapCallback() {
  // Has to be set before the event, whose handlers may load the map.
  MapRequest::animalToShow = kPetToOffer;
  OnClickMap(*this);
}

void FinishScreen::NextLevelCallback() {
  if (nextLevelScene.empty()) {
    Log::Warning("nextLevelScene was null or empty");
    return ReturnCallback();
  }
  Log::Debug("nextLevelScene: {}", nextLevelScene);
  Transition::GoToScene(nextLevelScene, true);
  OutAndDestroy();
}

void FinishScreen::OutAndDestroy() {
  animator->Play("Out");
  // The delay leaves time for the "Out" state, whose fade ends at 0.45 seconds.
  Destroy(kOutTime);
}

}  // namespace Menu
