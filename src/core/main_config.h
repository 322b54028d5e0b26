#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/v4.h"

/// The configuration that is compiled in. What is not constant here comes from the build settings
/// (cmake/Settings.cmake); only tests assign to it.
struct MainConfig {
  static bool more_apps_enabled;
  static bool adds_enabled;
  static bool cross_enabled;
  static inline bool privacy_policy_enabled = true;
  static bool development;

  static std::string flagsUrl;
  static std::string buttonCatalogueUrl;
  static std::string panelCatalogueUrl;
  static std::string privacyUrl;  ///< Empty for the page that comes with the game.
  static std::string adsKey;

  /// The product's short name, which is part of the save file's name.
  static inline const std::string GameName = "Marble";

  /// What a won visit of each level scene grants, by the scene's name.
  static const std::map<std::string, V4, std::less<>> gameRewards;

  /// The codes of the languages on offer, in the picker's order. "la" is Latin-American Spanish.
  static inline const std::array<std::string, 9> Languages{"es", "en", "de", "fr", "pt",
                                                           "la", "ru", "it", "ko"};

  static bool OffersLanguage(std::string_view code);
};
