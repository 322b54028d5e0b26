#pragma once

#include <vector>

#include "kit/fade.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace Menu {

struct SplashSetup {
  Template panel;
  float fadeDuration = 0.5f;
  float panelDuration = 1;    ///< The panel is held for this and twice the fade.
  Color panelColor = kWhite;  ///< What covers the panel before and after.
  AudioClip panelSound;       ///< Played once the panel is revealed.
};

/// Shows its panels one after another, then leaves for the title screen.
class Splash final : public Component {
 public:
  std::vector<SplashSetup> panels;
  Ref<Node> panelsParent;
  Ref<Fade> fadeScreen;

  void ShowSplash(int i);

 private:
  void OnFirstFrame() override { ShowSplash(0); }

  Ref<Node> lastSplash_;
};

}  // namespace Menu
