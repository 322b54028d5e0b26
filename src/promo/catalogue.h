#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"

// The two catalogues of the maker's other apps. They come from outside, so the readers log and skip
// whatever is malformed, and let through only ids that are plain file names.

/// One of the pictures that take turns on the more-apps button.
struct ButtonApp {
  std::string id, imagesrc;
  Sprite sprite;
};

struct PanelApp {
  std::string id;
  std::vector<std::pair<std::string, std::string>> title;  ///< Language and text, as listed.
  std::string googleplayurl, applestoreurl, appbundleid;
  bool iconActive = false, bannerActive = false;
  std::string iconsrc, bannersrc;
  Sprite icon, banner;

  /// In that language, or else in English, or else the first there is.
  std::string TitleIn(const std::string& language) const;

  /// Opens the store page, if its address is one that may be opened.
  void OpenStore() const;

  /// Writes the app to the debug log.
  void Check() const;
};

std::vector<ButtonApp> ReadButtonCatalogue(const std::string& xml);
std::vector<PanelApp> ReadPanelCatalogue(const std::string& xml);
