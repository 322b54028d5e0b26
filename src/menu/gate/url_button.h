#pragma once

#include <string>

#include "platform/scene/node.h"

/// Makes its node's button open an address, once a grown-up has passed the gate.
class UrlButton final : public Component {
 public:
  /// The publisher's privacy page, or else the one that comes with the game.
  static std::string PrivacyPage();

  std::string url = PrivacyPage();

  void ButtonCallback();

 private:
  void OnFirstFrame() override;
};
