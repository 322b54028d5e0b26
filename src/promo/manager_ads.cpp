/*
 * Decides whether an ad comes before a level or on the menu, and holds the level back until that
 * ad is over. LoadGame stores the level start in adCallback_; RunAdCallback takes it out when
 * nothing was shown, when the interstitial closes or fails to show, or when the banner is closed.
 * Both kinds of ad restart one timer, whose flag interstitialTimeOut keeps ShowAnAd from showing
 * the next one too soon.
 */
#include "promo/manager_ads.h"

#include "core/manager_scenes.h"
#include "core/manager_user.h"
#include "kit/transition.h"
#include "platform/base/random.h"
#include "platform/services/analytics.h"

namespace {

using enum AdProvider::Format;
using Happening = AdProvider::Happening;

bool AdsAllowed() { return ManagerUser::UserInfo.Advertisment; }

/// What fits a game for small children: nothing personal, and only networks that honour that.
AdProvider::Settings SettingsFor(const std::string& appKey) {
  return {.appKey = appKey,
          .formats = {Interstitial},
          .testMode = false,
          .hasConsent = false,
          .childDirected = true,
          .checksLocationPermission = false,
          .checksStoragePermission = false,
          .disabledNetworks = {"amazon_ads", "appnexus", "facebook", "flurry", "inner-active",
                               "mintegral", "mopub", "my_target", "ogury", "openx", "pubnative",
                               "tapjoy", "vungle", "yandex"}};
}

void ReportInterstitial(const std::string& event) {
  AnalyticsLog::Send(event, {{"network", AdProvider::Current().Name()},
                             {"ad_type", "interstitial"},
                             {"scene", ManagerScenes::activeScene}});
}

}  // namespace

void ManagerAds::OnCreate() {
  // The first manager stays. A second one removes its whole node, and with it the MoreAppsButton
  // that shares the node.
  if (instance) return Destroy(node());
  instance = this;
  Scenes::Keep(node());
}

void ManagerAds::OnFirstFrame() {
  RestartTimer();
  AdProvider& provider = AdProvider::Current();
  // The handlers are added before Initialize, so that no event it raises is missed.
  provider.interstitialEvent.Add(this, &ManagerAds::OnInterstitial);
  provider.rewardedVideoEvent.Add(this, [](Happening happening) {
    Log::Debug("Rewarded video event {}", static_cast<int>(happening));
  });
  provider.rewardedVideoFinished.Add(this, [](double amount, const std::string& name) {
    Log::Debug("Rewarded video finished: {} {}", amount, name);
  });
  provider.Initialize(SettingsFor(appKey));
}

void ManagerAds::LoadGame(const std::string& sceneName) {
  Log::Debug("LoadGame: {}", sceneName);
  // Stored before ShowAnAd, so that an event raised while the ad is being shown already finds it.
  // If that event has run it and ShowAnAd still returns false, the second RunAdCallback finds
  // nothing to start.
  adCallback_ = [sceneName] {
    Transition::GoToScene(sceneName, true);
    ManagerUser::DataSave();
  };
  moreAppsButtonActive(false);
  if (!ShowAnAd()) RunAdCallback();
}

void ManagerAds::OpenMenu() {
  moreAppsButtonActive(true);
  ShowAnAd();
}

bool ManagerAds::ShowAnAd() {
  if (!AdsAllowed() || !interstitialTimeOut) return false;
  // Float draws from 0 to 100, so a probability of 0.07 prefers the banner about 7 times in
  // 10,000. The banner also steps in when no interstitial is loaded, but not when the provider
  // refuses one that is.
  const bool bannerFirst = Random::Float(0, 100) < crossPromotionProb && crossPromotionEnabled;
  return !bannerFirst && IsInterstitialReady() ? ShowInterstitial() : ShowCrossPromotion();
}

void ManagerAds::RunAdCallback() {
  // Emptied before the call, so a later event cannot start the same level twice, and a start
  // stored during the call is kept.
  if (const Action start = std::exchange(adCallback_, {})) start();
}

void ManagerAds::moreAppsButtonActive(bool active) {
  if (instance && instance->moreApps) instance->moreApps->showObject->SetActive(active);
}

bool ManagerAds::IsInterstitialReady() {
  return AdsAllowed() && interstitialTimeOut && AdProvider::Current().IsLoaded(Interstitial);
}

bool ManagerAds::ShowInterstitial(const std::string& placement) {
  if (!AdsAllowed()) return false;
  AnalyticsLog::AdStart(false);
  const bool shown = AdProvider::Current().Show(Interstitial, placement);
  Log::Debug("Interstitial accepted: {}", shown);
  // Restarted even after a refusal: with 180 seconds, a try at 200 puts the next one off to 380.
  instance->RestartTimer();
  return shown;
}

bool ManagerAds::ShowCrossPromotion() {
  const bool shown = instance->moreApps && instance->moreApps->ShowBanner();
  instance->RestartTimer();
  return shown;
}

bool ManagerAds::IsRewardedVideoReady() {
  return AdsAllowed() && AdProvider::Current().IsLoaded(RewardedVideo);
}

bool ManagerAds::ShowRewardedVideo(const std::string& placement) {
  if (!AdsAllowed()) return false;
  AnalyticsLog::AdStart(true);
  return AdProvider::Current().Show(RewardedVideo, placement);
}

void ManagerAds::GrantReward(double amount, const std::string& name) {
  AnalyticsLog::ItemAcquired(name, amount);
}

void ManagerAds::OnInterstitial(Happening happening) {
  switch (happening) {
    case Happening::Loaded:
      return Log::Debug("Interstitial loaded");
    case Happening::FailedToLoad:
      return Log::Debug("Interstitial failed");
    case Happening::FailedToShow:
      Log::Warning("Interstitial show failed");
      return RunAdCallback();
    case Happening::Shown:
      return ReportInterstitial("ad_impression_custom");
    case Happening::Closed:
      AnalyticsLog::AdComplete(false);
      return RunAdCallback();
    case Happening::Clicked:
      return ReportInterstitial("ad_click_custom");
    case Happening::Expired:
      return Log::Debug("Interstitial expired");
  }
}

void ManagerAds::RestartTimer() {
  // An older timer left running would set the flag too early: one begun at 0 would end at 180,
  // though an ad at 100 holds the next back until 280.
  StopAllSequences();
  StartSequence(InterstitialTimer());
}

Sequence ManagerAds::InterstitialTimer() {
  interstitialTimeOut = false;
  if (interstitialTime > 0) co_await Seconds(interstitialTime);
  interstitialTimeOut = true;
  Log::Warning("Interstitial READY!");
}
