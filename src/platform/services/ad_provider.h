#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"

/// Where an advertising service would be plugged in. This built-in one never has an ad and contacts
/// no one. A real one derives from it, and raises the events on the frame loop.
class AdProvider {
 public:
  enum class Format { Interstitial, RewardedVideo };
  enum class Happening { Loaded, FailedToLoad, FailedToShow, Shown, Closed, Clicked, Expired };

  struct Settings {
    std::string appKey;
    std::vector<Format> formats;
    bool testMode = false;
    bool hasConsent = false;
    bool childDirected = false;
    bool checksLocationPermission = true;
    bool checksStoragePermission = true;
    std::vector<std::string> disabledNetworks;
  };

  static AdProvider& Current() { return *current_; }
  static void Install(std::unique_ptr<AdProvider> provider) { current_ = std::move(provider); }

  virtual ~AdProvider() = default;

  /// For the analytics.
  virtual std::string Name() const { return "none"; }
  virtual void Initialize(const Settings&) {}
  virtual bool IsLoaded(Format) const { return false; }

  /// False when it refuses. It may still fail later, which it reports as an event.
  virtual bool Show(Format, [[maybe_unused]] const std::string& placement) { return false; }

  Event<Happening> interstitialEvent, rewardedVideoEvent;
  Event<double, const std::string&> rewardedVideoFinished;  ///< The reward's amount and name.

 private:
  static std::unique_ptr<AdProvider> current_;
};

inline std::unique_ptr<AdProvider> AdProvider::current_ = std::make_unique<AdProvider>();
