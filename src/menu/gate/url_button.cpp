/*
 * Leaves the opening of the link as the gate's waiting action and then loads the gate over the
 * current scene.
 */
#include "menu/gate/url_button.h"

#include "core/main_config.h"
#include "core/manager_scenes.h"
#include "menu/gate/parental_control.h"
#include "platform/services/device.h"
#include "platform/storage/assets.h"
#include "platform/ui/button.h"

std::string UrlButton::PrivacyPage() {
  return MainConfig::privacyUrl.empty() ? Assets::Url("menu/privacy.html") : MainConfig::privacyUrl;
}

void UrlButton::OnFirstFrame() {
  // Uses the button that the node already has, and adds one only if there is none.
  Button* button = node().Get<Button>();
  (button ? *button : node().Add<Button>()).clicked.Add(this, &UrlButton::ButtonCallback);
}

void UrlButton::ButtonCallback() {
  if (ParentalControl::solutionCallback) return;  // A gate is open, or on its way.
  // Holds a copy of the address, so it doesn't depend on this component.
  ParentalControl::solutionCallback = [url = url] { Device::OpenUrl(url); };
  ManagerScenes::LoadSceneAdditiveMerge("ParentalControl");
}
