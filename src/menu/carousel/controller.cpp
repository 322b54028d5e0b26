/*
 * Runs the menu from its first frame until it leaves for a level or the map. A tap on a card opens
 * the pop-up and hides the carousel, a swipe turns both together, and closing brings the carousel
 * back. Every way out goes through Leave, after which the callbacks for taps, swipes, closing,
 * games and the map do nothing. The counter and the drop-down are singletons that are told to
 * follow each of these steps.
 */
#include "menu/carousel/controller.h"

#include <utility>

#include "core/helpers/routines.h"
#include "core/main_config.h"
#include "core/manager_items.h"
#include "core/manager_scenes.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "kit/transition.h"
#include "menu/bar/resources.h"
#include "menu/drop_down/desplegable2.h"
#include "menu/language/lenguage.h"
#include "menu/pop_up/pop_up.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "promo/manager_ads.h"

namespace Menu {
namespace {

// The centre of seven cards, numbered 0 to 6.
constexpr int kMiddleCharacter = 3;
constexpr float kCloseDelay = 0.1f;

/// Speaks it once for each installation.
void NarrateOnce(std::string_view settingsKey, AudioClip narration) {
  if (Settings::HasKey(settingsKey)) return;
  ManagerSound::PlayNarration(narration);
  Settings::SetInt(settingsKey, 1);
}

}  // namespace

// Set before the first frame, which may already open the pop-up and send the counter there.
void Controller::OnCreate() { Resources::controller = this; }

void Controller::OnFirstFrame() {
  ManagerSound::PlayBackground(BackgroundClip);
  NarrateOnce("first_time_menu", LocutionClip);
  StartCarousel();
  popUp->node().SetActive(false);

  // Used once, so that a pop-up the child has closed stays closed when the menu opens again.
  const int character = std::exchange(goToThis, -1);
  // False for -1 and also for an index beyond the catalogue; both fall back to the middle card.
  const bool returning = HasCharacter(character);
  if (!returning) Log::Debug("Default GoTo");
  index = returning ? character : kMiddleCharacter;
  horizontalScroll->GoTo(index, false);
  // Has to come before CallbackAnimal: Show puts the counter in its corner, and the pop-up then
  // moves it on.
  Resources::Show();
  returning ? CallbackAnimal(index) : Desplegable2::Show();
  Desplegable2::Instance()->ShowOptions();

  ShowBalance();
  // The reference is tested at each press, so a press after the menu is gone does nothing.
  Bar::Instance->callbackButtonAction = [self = Ref(this)] {
    if (self) self->CallbackWorld();
  };
  ManagerAds::moreAppsButtonActive(true);
}

void Controller::StartCarousel() {
  for (const auto& card : horizontalScrollButtons) card->SetSpineAnimation(true);
  horizontalScroll->node().SetActive(true);
  horizontalScroll->Initialize();
  horizontalScroll->Enable();
  horizontalScroll->OnClick.Add(this, &Controller::CallbackAnimal);
  horizontalScroll->OnChangeCenter.Add(this, &Controller::ChangeInfo);
  HorizontalScrollButtonSpine::scrollSound = scrollClip;
}

void Controller::ShowBalance() {
  const V4 balance = ManagerUser::UserInfo.resources;
  Resources::Instance()->SetAmount(balance);
  Resources::Instance()->SetCorner(true);

  // -1 means that the balance buys nothing. The bar's glow and the fruit always light up together.
  const bool canAdopt = ManagerItems::CanPurchaseSomething(balance) != -1;
  Bar::Instance->EnableGlow(canAdopt);
  for (const Ref<Node>& halo : fruitHalos) halo->SetActive(canAdopt);
}

void Controller::OnUpdate() {
  if (!Input::WentDown(Key::Back) || IsBusy()) return;
  Log::Debug("#### Exiting appliacion.");
  ManagerScenes::ExitGame();
}

// A picker that the back key has closed exists until the end of that frame, so the same key never
// reaches the menu.
bool Controller::IsBusy() const {
  return leaving_ || Lenguage::Instance || Lenguage::languageOpened;
}

// Runs whenever another card reaches the centre, and also drops a pending request for the next
// menu.
void Controller::ChangeInfo(int character) {
  index = character;
  goToThis = -1;
}

void Controller::backToTheAnimal(int indice) {
  Log::Debug("indice animal = {}", indice);
  horizontalScroll->GoTo(indice, false);
  ChangeInfo(indice);
}

void Controller::CallbackAnimal(int character) {
  if (IsBusy()) return;
  // If the pop-up was closed less than kCloseDelay ago, the pending step would show the drop-down
  // and pull the counter back to its corner while the new pop-up is open.
  closing_.Stop();
  popUp->node().SetActive(true);
  Focus(character);
  horizontalScroll->Disable();
  horizontalScroll->node().alpha = 0;  // The tallest card would peep over the panel.

  const ButtonInfo& info = buttonsInfo[character];
  ManagerSound::PlayNarration(info.animalName);
  // The key doesn't name the character, so only the first one ever opened introduces itself.
  NarrateOnce("animal_menu_narration", info.animalAudio);
  Desplegable2::Hide();
  popUp->SetPose(info.pose);
  Resources::NewPosition();
}

void Controller::Focus(int character) {
  index = focusedButton_ = character;
  popUp->SetInfo(buttonsInfo.at(character));
}

void Controller::CallbackSwipe(int dir) {
  // There is no wrapping round: -1 at character 0 and +1 at character 6 are ignored.
  if (leaving_ || !HasCharacter(focusedButton_ + dir)) return;
  Focus(focusedButton_ + dir);
  // Turns the hidden carousel too, so that closing reveals the card of the character shown last.
  horizontalScroll->Move(dir);
}

void Controller::CallbackClose() {
  if (leaving_) return;
  popUp->node().SetActive(false);
  horizontalScroll->Enable();
  horizontalScroll->node().alpha = 1;
  // Kept in closing_ so that CallbackAnimal and Leave can cancel it.
  closing_ = StartSequence(Routines::Do(kCloseDelay, [] {
    Desplegable2::Show();
    Resources::FirstPosition();
  }));
}

void Controller::CallbackButton(int gameIndex, int levelIndex) {
  if (leaving_) return;
  // Uses focusedButton_, as `index` may be that of a card just passing. Game "Flow" with level 3
  // gives "Flow3".
  const std::string scene =
      LevelSceneName(buttonsInfo[focusedButton_].games.at(gameIndex).name, levelIndex);
  Log::Debug("Clicked game: {}", scene);
  Leave();
  Destroy(Bar::Instance->node());
  MainConfig::adds_enabled ? ManagerAds::LoadGame(scene) : Transition::GoToScene(scene, true);
}

void Controller::CallbackWorld() {
  Log::Debug("CallbackWorld");
  if (IsBusy() || popUp->node().IsActiveSelf()) return;
  Leave();
  Desplegable2::Hide();
  Bar::Instance->GoMap();
}

// One way only: nothing here resets leaving_. Stopping closing_ keeps a delayed close from showing
// the drop-down again during the exit.
void Controller::Leave() {
  leaving_ = true;
  inputShield->SetActive(true);
  closing_.Stop();
  Resources::Hide();
}

}  // namespace Menu
