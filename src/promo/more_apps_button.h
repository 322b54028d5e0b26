#pragma once

#include "kit/layout/grid_layout_resize.h"
#include "platform/render/image.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "promo/catalogue.h"

/// Advertises the maker's other apps: a button with changing pictures, the panel that it opens, and
/// a banner over the whole screen.
class MoreAppsButton final : public Component {
 public:
  /// An entry of the panel.
  struct AppHolder {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> title;
  };

  std::string uriButton, uriPopup;  ///< The two catalogues.
  float showTime = 3;               ///< Seconds for each picture on the button.
  std::function<AppHolder(Node& grid)> appHolderTemplate;
  Ref<Node> moreAppsPanel, showObject, bannerObject;
  Ref<Image> showImage, bannerImage;
  Ref<GridLayoutResize> grid;

  /// Raised by CloseBanner.
  Event<> bannerClosed;

  /// False when there is no banner to show.
  bool ShowBanner();
  void ClickBanner() const;
  void CloseBanner();
  void OpenPanel();
  void ClosePanel();

  const std::vector<PanelApp>& AppsPanel() const { return appsPanel_; }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnSceneLoaded(Node& scene, Scenes::Mode mode);
  Sequence LoadAppsButton();
  Sequence LoadImage(ButtonApp app);
  Sequence ShowButton();
  Sequence LoadAppsPanel();
  Sequence LoadPanelApp(PanelApp app);
  void Inflate(const PanelApp& app);
  void ChooseBanner();
  void ReportBanner(const std::string& event) const;

  std::vector<ButtonApp> appsButton_;
  std::vector<PanelApp> appsPanel_;
  std::vector<int> bannerActiveIndexes_;
  std::optional<PanelApp> bannerApp_;  // The next to show.
  PanelApp shownApp_;
};
