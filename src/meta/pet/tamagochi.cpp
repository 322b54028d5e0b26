/*
 * Runs a visit to one pet, from loading it to paying for full bars. A tab calls SelectBar, which
 * folds the tray and lets OpenPanel unfold it under the chosen bar. Pressing a thing there calls
 * ItemDown, which arms reactions in armed_, and React runs the one that matches a pointer event on
 * the pet. When care fills a bar, CompleteBar saves the reward and ShowReward plays it. While the
 * tray moves, barsBlocked_ holds off the tabs and the things on the tray.
 */
#include "meta/pet/tamagochi.h"

#include "core/helpers/routines.h"
#include "core/helpers/utils.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "kit/effects/screen_fx.h"
#include "kit/transition.h"
#include "menu/drop_down/desplegable2.h"

namespace Menu {
namespace {

constexpr Vec2 kHandAbovePet{0, 2};
constexpr float kStarScatter = 4;
constexpr int kKindThatStarsFlyTo = 2;
constexpr float kStarFlightTime = 2, kCountingTime = 1;

}  // namespace

void Tamagochi::OnCreate() {
  Instance = this;
  tamagochiAnimal_ = TamagochiAnimal::Load(file_to_load);
  if (!tamagochiAnimal_.fault.empty()) {
    Log::Error("The pet scene cannot show all of \"{}\": {}", file_to_load, tamagochiAnimal_.fault);
  }
  backgroundSprite->sprite = tamagochiAnimal_.Background;
}

void Tamagochi::OnFirstFrame() {
  // Without its figure there is no pet to care for.
  if (!tamagochiAnimal_.skeletonData) return Transition::GoToScene("Map", true);
  Greet();
  animalName->text = file_to_load;
  animalSpine->SetData(tamagochiAnimal_.skeletonData);
  animalSpine->SetAnimation(0, "clean", true);
  DealNeeds();
  menu_ = Utils::ShuffledIndexArray(std::ssize(clickFood));

  // Read before the tray is folded to 0, since this height is needed later to unfold it and to
  // lift the bars.
  panelHeight_ = tamagochiPanel->node().Size().y;
  tamagochiPanel->node().SetSize({tamagochiPanel->node().Size().x, 0}).SetActive(false);
  blueSpongeTransform->SetActive(false);
  foodObject->SetActive(false);
  // The map has seen to these, unless the game was started in this scene.
  Desplegable2::Hide();
  Resources::Instance()->SetCorner(false);

  using Events = OnMouseEvents;
  // Subscribed once to all six events; which care answers depends on armed_ alone.
  for (const auto event : {&Events::OnClick, &Events::OnDrag, &Events::OnDown, &Events::OnUp,
                           &Events::OnEnter, &Events::OnExit}) {
    (*mouseEvents).*event += {this, [this, event](bool) {
                                React(event);
                                return false;
                              }};
  }
}

void Tamagochi::Greet() {
  ManagerSound::PlayBackground(BackgroundClip);
  // Reads the flag and clears it in one step, so the DataSave below stores it as cleared and the
  // greeting is not repeated.
  if (!std::exchange(ManagerUser::UserInfo.firstTimeTamagochi, false)) {
    Log::Debug("Not first time tamagochi");
    return DismissHand();
  }
  Log::Debug("First time tamagochi");
  ManagerSound::PlayNarration(LocutionClip);
  ManagerUser::DataSave();
  if (hand) hand->ClickStatic();
}

void Tamagochi::DismissHand() {
  if (hand) Destroy(hand->node().Parent());
}

void Tamagochi::DealNeeds() {
  // The first bars_depleted of the shuffled bars are empty. With 2 and the order 2, 0, 1, food and
  // heart are empty and water is full; with 0, all are full.
  const std::vector<int> order = Utils::ShuffledIndexArray(V2::kNeedBars);
  for (int i = 0; i < V2::kNeedBars; ++i) {
    const bool full = i >= bars_depleted;
    fullBars_[order[i]] = full;
    tamagochiBars[order[i]]->SetFill(full ? 1 : kEmptyFill);
  }
}

void Tamagochi::SelectBar(Need need) {
  if (barsBlocked_ || selectedBar_ == need) return;
  barsBlocked_ = true;
  selectedBar_ = need;
  Disarm();
  tamagochiPanel->ClearSelection();
  if (tamagochiPanel->node().IsActiveSelf()) tamagochiPanel->SetHeight(0);
  // The chosen bar and those above it rise by the tray's height and the rest go back to 0, which
  // opens the gap for the tray.
  for (int bar = 0; bar < V2::kNeedBars; ++bar) {
    tamagochiBars[bar]->MoveY(bar <= need ? panelHeight_ : 0);
  }
  // Waits as long as the fold takes, so the tray changes its parent and pictures while it is
  // closed.
  StartSequence(Routines::Do(tamagochiPanel->scalingDuration, [this, need] { OpenPanel(need); }));
}

void Tamagochi::OpenPanel(Need need) {
  TamagochiPanel& panel = *tamagochiPanel;
  panel.node().SetParent(tamagochiBars[need]->panelParent.Get());
  panel.node().SetAnchoredPosition({}).SetActive(true);
  if (need == kHeart) {
    panel.SetImages(clickItem, tickleItem);
  } else if (need == kWater) {
    panel.SetImages(clickWater, clickSponge);
  } else {
    panel.SetImages(clickFood[menu_[0]], clickFood[menu_[1]], clickFood[menu_[2]]);
  }
  panel.SetColor(barColors[need]);
  panel.SetHeight(panelHeight_);
  barsBlocked_ = false;
}

void Tamagochi::ItemDown(int item_id) {
  if (barsBlocked_ || !selectedBar_) return;  // The tray still shows the things of the bar before.
  if (hand) hand->Click(cam->WorldToScreen(animalSpine->node().Position() + kHandAbovePet));
  constexpr PerNeed<void (Tamagochi::*)(int)> kDown{&Tamagochi::DownPink, &Tamagochi::DownBlue,
                                                    &Tamagochi::DownGreen};
  (this->*kDown[*selectedBar_])(item_id);
  tamagochiPanel->ClearSelection();
  tamagochiPanel->Select(item_id);
}

void Tamagochi::ItemUp(int) {
  // Food is held only while pressed; the tools for heart and water stay armed after the release.
  if (selectedBar_ != kFood) return;
  tamagochiPanel->ClearSelection();
  UpGreen();
}

void Tamagochi::React(SmartEvent<bool> OnMouseEvents::* event) {
  const auto reaction = std::ranges::find(armed_, event, &Reaction::event);
  // Feed empties armed_ through UpGreen while it runs here, so the found element must not be used
  // after the call.
  if (reaction != armed_.end()) (this->*reaction->action)();
}

void Tamagochi::CompleteBar(Need need) {
  Log::Warning("CompleteBar");
  fullBars_[need] = true;
  for (V2& pet : ManagerUser::UserInfo.tamagochiAnimals) {
    // A bar pays only while the saved pet's state is at least 1, and each payment takes one off.
    // An amount of 0.5 times the default 20 gives 10.
    if (pet.id != animal_id || pet.state < 1) continue;
    --pet.state;
    ManagerUser::AddResources(tamagochiAnimal_.resourcesOnCompletingBar * resourcesRewardAmount);
    // Saved before the stars fly, so leaving the scene during the show loses nothing.
    ManagerUser::DataSave();
    reward_.Stop();  // An earlier one would hide the counter under these stars.
    reward_ = StartSequence(ShowReward());
  }
}

Sequence Tamagochi::ShowReward() {
  const Ref<Resources> counter = Resources::Instance();
  // The counter slides in, so the stars aim at where its text will come to rest.
  const Node& text = counter->texts[kKindThatStarsFlyTo]->node();
  const Vec2 end =
      InCameraSpace(*cam, *counter->area, text.Parent()->LocalPosition() + text.LocalPosition());
  Resources::Show();
  for (const Sprite& star : particleSprites) {
    ScreenFX::Instance()->ParticleCurve(animalSpine->node().Position(), Vec3{}, end,
                                        {.sprite = star, .midPointRange = kStarScatter});
  }
  ManagerSound::PlayEffect(starsAppear);

  co_await RealSeconds(kStarFlightTime);
  // These are totals that already contain the reward, so if a newer show cuts this one off, its
  // count covers both rewards.
  for (int kind = 0; kind < Resources::kKinds; ++kind) {
    counter->SetAmount(kind, ManagerUser::UserInfo.resources[kind], kCountingTime);
  }
  ManagerSound::PlayEffect(starsDisappear);
  co_await RealSeconds(kCountingTime);
  Resources::Hide();
}

void Tamagochi::TamagochiClickBack() {
  Log::Debug("TAMAGOCHI CLICK BACK");
  Transition::GoToScene("Map", true);
}

}  // namespace Menu
