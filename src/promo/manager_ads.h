#pragma once

#include "platform/services/ad_provider.h"
#include "promo/more_apps_button.h"

/// Stands between a level button and its level when ads are switched on: now and then it first
/// shows an interstitial, or the banner of the maker's other apps.
class ManagerAds final : public Component {
 public:
  float interstitialTime = 0;  ///< The least seconds between two ads, and before the first.
  std::string appKey;
  Ref<MoreAppsButton> moreApps;

  static inline Ref<ManagerAds> instance;

  /// The chance, in 100, that the banner is preferred to an interstitial that is ready.
  static inline float crossPromotionProb = 0.07f;
  static inline bool crossPromotionEnabled = true;
  static inline bool interstitialTimeOut = false;

  /// Starts the level once: when the ad closes, or at once when none can be shown.
  static void LoadGame(const std::string& sceneName);

  /// The same choice of an ad, with no level waiting.
  static void OpenMenu();

  /// Does nothing while the overlay is not loaded.
  static void moreAppsButtonActive(bool active);

  static bool IsInterstitialReady();
  static bool ShowInterstitial(const std::string& placement = "default");
  static bool ShowCrossPromotion();
  static bool IsRewardedVideoReady();
  static bool ShowRewardedVideo(const std::string& placement = "default");
  static void GrantReward(double amount, const std::string& name);

  /// Runs the level start that is waiting for an ad, if there is one.
  static void RunAdCallback();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnInterstitial(AdProvider::Happening happening);
  void RestartTimer();
  Sequence InterstitialTimer();

  /// False when nothing is showing.
  static bool ShowAnAd();

  static inline Action adCallback_;
};
