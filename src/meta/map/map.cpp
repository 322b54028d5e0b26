/*
 * Runs a visit to the map from its first frame to the way out. OnFirstFrame sets up the buttons,
 * ages the pets, marks those in need and takes over the bar and the counter. Taps then reach
 * MapButtonUp, which zooms in, offers a pet or visits it, depending on focused_ and bought. Both
 * exits, to the pet scene and to the menu, pass through BeginLeaving, whose leaving_ flag lets
 * just the first one proceed.
 */
#include "meta/map/map.h"

#include "core/helpers/routines.h"
#include "core/manager_items.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "kit/transition.h"
#include "menu/drop_down/desplegable2.h"
#include "menu/language/lenguage.h"
#include "meta/map/needs.h"
#include "meta/pet/tamagochi.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "promo/manager_ads.h"

namespace Menu {
namespace {

constexpr float kCounterDelay = 1;
constexpr float kPauseBeforeLeaving = 0.1f;
constexpr float kDebugWindfall = 1000;
constexpr double kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

std::string NarrationName(std::string petName) {
  for (char& letter : petName) letter = std::tolower(static_cast<unsigned char>(letter));
  return petName;
}

// Searches from the back, so the last of several entries counts. A pet without an entry has no
// empty bars.
int EmptyBarsOf(int id) {
  const std::vector<V2>& pets = ManagerUser::UserInfo.tamagochiAnimals;
  const auto last = std::ranges::find(pets.rbegin(), pets.rend(), id, &V2::id);
  return last == pets.rend() ? 0 : last->state;
}

void ShowBalance() { Resources::Instance()->SetAmount(ManagerUser::UserInfo.resources); }

}  // namespace

void Map::OnFirstFrame() {
  instance = this;
  Greet();
  lenseButton->SetActive(false);
  popup->node().SetActive(false);
  UpdateMapButtonsObtained();
  // May swap a pending animalToShow for a pet that the child can afford, so it must run before the
  // request is opened below.
  UpdateMapButtonsPurchasable();
  UpdateTamagochiFile();
  UpdateTamagochiMarks();
  TakeOverBarAndCounter();

  // The distance in the world between two neighbouring pixels. Pan scales it by the current camera
  // size over startSize_, so both are taken together.
  screen2world_ = Distance(cam->ScreenToWorld({0, 0}), cam->ScreenToWorld({1, 0}));
  startSize_ = cam->orthographicSize;
  Log::Debug("screen2world: {}", screen2world_);
  if (animalToShow >= 0) {
    Log::Debug("AnimalToShow: {}", animalToShow);
    PopupOpen(std::exchange(animalToShow, -1));
  }
  ManagerAds::moreAppsButtonActive(true);
}

void Map::Greet() {
  ManagerSound::PlayBackground(BackgroundClip);
  if (std::exchange(ManagerUser::UserInfo.firstTimeMap, false)) {
    ManagerSound::PlayNarration(firstTimeNarration);
    ManagerUser::DataSave();
  } else {
    ManagerSound::PlayNarration(Random::Pick(LocutionClip));
  }
}

void Map::TakeOverBarAndCounter() {
  bar_ = Bar::Instance;
  barOffset_ = (bar_->node().Position() - cam->node().Position()).xy();
  // The Ref lets a press that comes after the map is gone do nothing.
  bar_->callbackButtonAction = [map = Ref(this)] {
    if (map) map->CallbackTree();
  };
  Desplegable2::Hide();
  Resources::Instance()->SetCorner(false);
  ShowBalance();
  StartSequence(Routines::Do(kCounterDelay, Resources::Show));
}

void Map::UpdateTamagochiFile() {
  User& user = ManagerUser::UserInfo;
  const double minutesAway = (Device::UtcNow() - user.lastMapDate.asDate()) / kSecondsPerMinute;
  DepleteNeeds(user.tamagochiAnimals, minutesAway, spanTamagochiBar);
  ManagerUser::TimeStamp();
}

void Map::UpdateTamagochiMarks() {
  Node& marks = Spawn(Node::Make("Marks"));
  for (const V2& pet : ManagerUser::UserInfo.tamagochiAnimals) {
    if (pet.state <= 0 || !ManagerItems::IsOffered(pet.id)) continue;
    const Vec3 place = mapButtons.at(pet.id)->exclamationParent->Position();
    marks.AddChild(exclamationPrefab()).SetPosition(place);
  }
}

void Map::OnUpdate() {
  if (Input::WentDown(Key::Back)) return CallbackTree();
  if (leaving_ || buttonDown_ || IsMovementBlocked() || IsPopupOpen()) return;
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty() && touches[0].phase == Touch::Phase::Moved) Pan(touches[0].delta);
}

void Map::MapButtonUp(bool inside, int id) {
  // Cleared before any return, or panning would stay blocked after a release outside the button.
  buttonDown_ = false;
  if (!inside || leaving_ || IsPopupOpen()) return;
  const MapButton& button = *mapButtons.at(id);
  // The flag belongs to the map and not to the pet: once zoomed in, a tap on another pet acts at
  // once.
  if (!std::exchange(focused_, true)) {
    Zoom(zoomInSize, /*show_lense=*/true);
    Move(button.node().Position().xy());
  } else if (button.bought) {
    OpenTamagochiAnimal(id);
  } else {
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    ManagerSound::PlayNarration(NarrationName(ManagerItems::items[id].Name));
    PopupOpen(id);
  }
}

void Map::LenseCallback() {
  if (leaving_) return;
  Zoom(zoomOutSize, /*show_lense=*/false);
  focused_ = false;
}

/// False when the map is already on its way somewhere.
bool Map::BeginLeaving() {
  if (std::exchange(leaving_, true)) return false;
  // No timer may bring the counter back, and a purchase that is cut short is saved already.
  StopAllSequences();
  // Must follow the stop, because HidePopup starts a sequence that later switches the pop-up off.
  if (IsPopupOpen()) HidePopup();
  lenseButton->SetActive(false);
  // SpendStars may have been stopped before it counted every kind down, so the counter is set to
  // the real balance.
  ShowBalance();
  Resources::Hide();
  Desplegable2::Hide();
  return true;
}

void Map::OpenTamagochiAnimal(int id) {
  if (!BeginLeaving()) return;
  bar_->node().SetParent(&node());  // The pet scene has no bar, so it ends with the map.
  Tamagochi::file_to_load = ManagerItems::items[id].Name;
  Tamagochi::bars_depleted = EmptyBarsOf(id);
  Tamagochi::animal_id = id;
  Transition::GoToScene("Tamagochi", true);
}

void Map::CallbackTree() {
  Log::Debug("CallbackTree");
  // The language check stands first, because BeginLeaving sets leaving_ and would lock a map that
  // nobody is leaving.
  if (Lenguage::Instance || !BeginLeaving()) return;
  Zoom(zoomOutSize, /*show_lense=*/false);
  Move({});
  StartSequence(Routines::Do(zoomDuration + kPauseBeforeLeaving, [this] {
    bar_->GoMenu();
    ManagerSound::PlayNarration(marblelandNarration);
  }));
}

void Map::DebugAddResources() {
  ManagerUser::AddResources(V4{1, 1, 1, 1} * kDebugWindfall);
  ShowBalance();
  ManagerUser::DataSave();
}

// Moves the last visit back, so that the next UpdateTamagochiFile sees a longer absence: with a
// span of 0.5 hours, 1 hour gives 2 spans.
void Map::LeaveAsIfAway(int hours) {
  DateParse& lastVisit = ManagerUser::UserInfo.lastMapDate;
  lastVisit = DateParse::From(lastVisit.asDate() - hours * kSecondsPerHour);
  ManagerUser::DataSave();
  CallbackTree();
}

void Map::DebugDeleteData() {
  ManagerUser::DataErase();
  ManagerUser::DataLoad();
  ManagerItems::Initialize();
  ManagerItems::MarkAvailableItems(ManagerUser::UserInfo.Items);
  ShowBalance();
  CallbackTree();
}

}  // namespace Menu
