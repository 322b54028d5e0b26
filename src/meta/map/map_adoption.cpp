/*
 * Keeps the buttons in step with what the child owns and can afford, and runs the offer and the
 * purchase of a pet. PopupOpen fills the pop-up and sets popupId_, which PopupBuy then reads to
 * know what is being sold. PopupBuy records the purchase first and only then starts
 * PurchaseItemAnimation, which ends by opening the pet's scene. While that plays, popupBlocked_
 * stops the pop-up from being opened, closed or bought from again.
 */
#include "core/helpers/routines.h"
#include "core/manager_items.h"
#include "core/manager_sound.h"
#include "core/manager_user.h"
#include "kit/effects/screen_fx.h"
#include "meta/map/map.h"
#include "platform/base/random.h"

namespace Menu {
namespace {

constexpr float kPopupHideTime = 0.45f;
constexpr float kStarScatter = 3;

// The purchase, in seconds from one step to the next.
constexpr float kUntilCounter = 1, kUntilStars = 0.4f, kUntilLockOpens = 1.6f;
constexpr float kUntilLockClicks = 0.9f, kUntilLeaving = 0.5f;
constexpr float kBetweenStars = 0.3f, kCountingTime = 1, kStarFlightTime = 1.2f;

bool IsOwned(int id) { return ManagerItems::AllObtained() || ManagerItems::GetObtainedFlags()[id]; }

std::array<float, Resources::kKinds> ByKind(V4 v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

std::vector<Ref<MapButton>> Map::ButtonAndMirrors(int id) const {
  std::vector buttons{mapButtons.at(id)};
  for (const Ref<MapButton>& mirror : falseButtons) {
    if (mirror->node().name == mapButtons[id]->node().name) buttons.push_back(mirror);
  }
  return buttons;
}

// Needs a button for each catalogue id, as at() throws otherwise. The id set here is what the
// button later hands to MapButtonUp.
void Map::UpdateMapButtonsObtained() {
  for (int id = 0; ManagerItems::IsInCatalogue(id); ++id) {
    mapButtons.at(id)->id = id;
    for (const Ref<MapButton>& button : ButtonAndMirrors(id)) button->SetBought(IsOwned(id));
  }
}

void Map::UpdateMapButtonsPurchasable() {
  // The old stars go first, or a second call would stack new ones on them.
  for (const Ref<Node>& star : std::exchange(clearOnPurchase_, {})) Destroy(star);
  const std::vector<int> ids = ManagerItems::GetPurchasableItems(ManagerUser::UserInfo.resources);
  for (const int id : ids) {
    for (const Ref<MapButton>& button : ButtonAndMirrors(id)) {
      clearOnPurchase_.emplace_back(button->starParent->AddChild(starPrefab()));
    }
  }
  // Only a pending request is replaced; with nothing affordable it keeps the pet it named.
  if (!ids.empty() && animalToShow >= 0) animalToShow = Random::Pick(ids);
}

void Map::PopupOpen(int id) {
  if (!popup) return Log::Warning("POPUP IS NULL WTF");
  if (popupBlocked_ || !ManagerItems::IsOffered(id)) return;
  Resources::Hide();
  // A pop-up closed less than 0.45 seconds ago still has a timer that would switch the new offer
  // off.
  hidingPopup_.Stop();
  popupId_ = id;

  const V4 price = ManagerItems::items[id].Resources, balance = ManagerUser::UserInfo.resources;
  MapPopup::PerKind<std::string> texts;
  MapPopup::PerKind<bool> covered;
  for (int kind = 0; kind < Resources::kKinds; ++kind) {
    texts[kind] = fmt::format("{}", ByKind(price)[kind]);
    covered[kind] = ByKind(price)[kind] <= ByKind(balance)[kind];
  }
  popup->SetTexts(texts);
  popup->SetEnables(covered);
  popup->SetButtonEnabled(balance.Covers(price) && !IsOwned(id));
  popup->SetSprite(mapButtons.at(id)->spriteAnimal->sprite);
  popup->node().SetActive(true).takesHits = true;
  popup->PlayIdleAnimation();
  popup->PlayAnimation("Show");
}

void Map::PopupClose() {
  if (popupBlocked_ || !IsPopupOpen()) return;
  Resources::Show();
  HidePopup();
}

// Skips the popupBlocked_ check of PopupClose, so that BeginLeaving can also hide the pop-up
// during a purchase. popupId_ is cleared at once, but the node stays active while the animation
// plays.
void Map::HidePopup() {
  popupId_ = -1;
  popup->node().takesHits = false;
  popup->PlayAnimation("Hide");
  hidingPopup_ =
      StartSequence(Routines::Do(kPopupHideTime, [this] { popup->node().SetActive(false); }));
}

void Map::PopupBuy() {
  if (popupBlocked_ || !IsPopupOpen() || IsOwned(popupId_)) return;
  User& user = ManagerUser::UserInfo;
  if (!ManagerItems::CanAffordItem(user.resources, popupId_)) {
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    ManagerSound::PlayNarration(notEnoughStarsClip);
    return;
  }
  user.tamagochiAnimals.push_back({popupId_, V2::kNeedBars});
  ManagerUser::SubResources(ManagerItems::items[popupId_].Resources);
  ManagerUser::AddItem(popupId_);  // One save holds the pet and its price, before any of the show.
  ManagerItems::MarkItem(popupId_);
  UpdateMapButtonsPurchasable();
  UpdateMapButtonsObtained();
  popupBlocked_ = true;
  StartSequence(PurchaseItemAnimation());
}

// Counted from the start, the lock opens at 3 seconds, clicks at 3.9 and gives way to the pet's
// scene at 4.4.
Sequence Map::PurchaseItemAnimation() {
  co_await Seconds(kUntilCounter);
  Resources::Show();
  co_await Seconds(kUntilStars);
  for (int kind = 0; kind < Resources::kKinds; ++kind) StartSequence(SpendStars(kind));
  co_await Seconds(kUntilLockOpens);
  popup->PlayLockAnimation();
  co_await Seconds(kUntilLockClicks);
  ManagerSound::PlayEffect(lockOpen);
  co_await Seconds(kUntilLeaving);

  // Taken now, since PopupClose resets popupId_ to -1. The block is lifted before that call, or
  // PopupClose would return at once.
  const int id = popupId_;
  popupBlocked_ = false;
  PopupClose();
  OpenTamagochiAnimal(id);
}

Sequence Map::SpendStars(int kind) {
  const Ref<Resources> counter = Resources::Instance();
  co_await RealSeconds(kind * kBetweenStars);
  ManagerSound::PlayEffect(starsAppear);
  ScreenFX::Instance()->ParticleCurve(
      InCameraSpace(*cam, counter->texts[kind]->node()), Vec3{},
      InCameraSpace(*cam, *popup->lockTransform),
      {.sprite = particleSprites[kind], .midPointRange = kStarScatter});
  // The price is already subtracted, so this counts down to the final balance.
  counter->SetAmount(kind, ManagerUser::UserInfo.resources[kind], kCountingTime);
  co_await RealSeconds(kStarFlightTime);
  ManagerSound::PlayEffect(starsDisappear);
}

}  // namespace Menu
