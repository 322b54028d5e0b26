/*
 * Downloads the two catalogues one after the other and fills the button, the panel and the banner
 * from them. LoadAppsButton starts the chain: LoadImage collects pictures in appsButton_ while
 * ShowButton takes turns through them, and LoadAppsPanel adds the panel entries and notes which
 * apps have a banner. The next banner is chosen ahead in bannerApp_, and ShowBanner copies it to
 * shownApp_, which reports and clicks then use.
 */
#include "promo/more_apps_button.h"

#include "core/manager_scenes.h"
#include "core/manager_user.h"
#include "kit/scroll/horizontal_scroll.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/storage/files.h"
#include "promo/picture_cache.h"
#include "promo/s3_config.h"

namespace {

// In seconds.
constexpr float kButtonRetry = 4, kImageRetry = 5, kPanelRetry = 1;

/// Asks until there is an answer. `body` must outlive the sequence, so await this.
Sequence Download(std::string url, float retryAfter, std::string complaint, std::string* body) {
  for (;;) {
    const HttpRequest request(url, HttpRequest::kDefaultMaxBytes, S3Config::timeLimit);
    co_await Until([&request] { return request.IsDone(); });
    if (!request.Failed()) {
      *body = request.Body();
      co_return;
    }
    Log::Debug("{}", complaint);
    co_await Seconds(retryAfter);
  }
}

}  // namespace

void MoreAppsButton::OnFirstFrame() {
  Log::Debug("Folder path is: {}", Files::CacheFolder());
  Scenes::loaded.Add(this, &MoreAppsButton::OnSceneLoaded);
  StartSequence(LoadAppsButton());
}

void MoreAppsButton::OnUpdate() {
  if (Input::WentDown(Key::P)) ShowBanner();
}

// The button must not lie over a game. The menu and the map show it again when they start.
void MoreAppsButton::OnSceneLoaded(Node&, Scenes::Mode mode) {
  if (mode == Scenes::Mode::Additive) return;
  showObject->SetActive(false);
  // Only when it is open, since ClosePanel also clears scroll_blocked, which an open banner may
  // have set.
  if (moreAppsPanel->IsActiveSelf()) ClosePanel();
}

Sequence MoreAppsButton::LoadAppsButton() {
  co_await NextFrame();
  Log::Debug("Downloading more apps...");
  std::string xml;
  co_await Download(uriButton, kButtonRetry,
                    "Error downloading more apps, retrying in 4 seconds...", &xml);
  // The images load side by side and outlive this loop and its vector, so each LoadImage has its
  // own copy of the app.
  for (const ButtonApp& app : ReadButtonCatalogue(xml)) StartSequence(LoadImage(app));
  StartSequence(ShowButton());
  StartSequence(LoadAppsPanel());
}

Sequence MoreAppsButton::LoadImage(ButtonApp app) {
  for (;;) {
    bool unreachable = false;
    co_await PictureCache::Fetch(app.id, app.imagesrc, &app.sprite, &unreachable);
    if (app.sprite) break;
    if (!unreachable) {  // What came is no picture, and would be none the next time either.
      Log::Debug("The image {} is no picture, and is not asked for again", app.id);
      co_return;
    }
    Log::Debug("Error downloading image {} , retrying in 5 seconds...", app.id);
    co_await Seconds(kImageRetry);
  }
  // Only apps with a picture get here, in the order of arrival, so ShowButton never meets an empty
  // sprite.
  appsButton_.push_back(app);
}

Sequence MoreAppsButton::ShowButton() {
  while (appsButton_.empty()) co_await NextFrame();
  showObject->SetActive(false);
  // The size is read again each turn, so late pictures join in: with two the index runs 0, 1, 0,
  // and a third that arrives during 1 is next. The wait above keeps the size from being 0.
  for (size_t i = 0;; i = (i + 1) % appsButton_.size()) {
    showImage->sprite = appsButton_[i].sprite;
    co_await Seconds(showTime);
  }
}

Sequence MoreAppsButton::LoadAppsPanel() {
  std::string xml;
  co_await Download(uriPopup, kPanelRetry, "Error downloading panel apps, retrying in 1 second...",
                    &xml);
  const std::vector<PanelApp> apps = ReadPanelCatalogue(xml);
  for (const PanelApp& app : apps) co_await LoadPanelApp(app);
  ChooseBanner();
}

Sequence MoreAppsButton::LoadPanelApp(PanelApp app) {
  // The suffixes keep the two pictures of one app in separate cache files. Nothing is retried
  // here: without an icon the app gets no entry in the panel.
  if (app.iconActive) co_await PictureCache::Fetch(app.id + "_icon", app.iconsrc, &app.icon);
  if (app.icon) Inflate(app);

  if (app.bannerActive)
    co_await PictureCache::Fetch(app.id + "_banner", app.bannersrc, &app.banner);
  if (app.banner) {
    // Set at once, so that a banner can be shown before the rest of the catalogue has loaded.
    bannerApp_ = app;
    // The index that the app takes in the push_back below: 2 when two apps are already listed.
    // Apps without pictures are listed too, so the indexes stay right.
    bannerActiveIndexes_.push_back(std::ssize(appsPanel_));
  }
  appsPanel_.push_back(app);
  grid->UpdateSize();
}

void MoreAppsButton::Inflate(const PanelApp& app) {
  if (app.appbundleid == Device::PackageId()) return;
  const AppHolder holder = appHolderTemplate(grid->node());
  holder.button->node().name = app.id;
  holder.icon->sprite = app.icon;
  holder.title->text = app.TitleIn(ManagerUser::UserInfo.Language);
  // Captured by value, because the entry stays on the panel after `app` is gone.
  holder.button->clicked.Add([app] {
    AnalyticsLog::Send("ad_cp_moreappsbannerclick", {{"app_id", app.appbundleid}});
    app.OpenStore();
  });
}

void MoreAppsButton::ChooseBanner() {
  if (bannerActiveIndexes_.empty()) return;
  bannerApp_ = appsPanel_[Random::Pick(bannerActiveIndexes_)];
  Log::Debug("Banner Image: {}", bannerApp_->id);
}

bool MoreAppsButton::ShowBanner() {
  Log::Warning("ShowBanner");
  if (!bannerApp_) {
    Log::Warning("Banner app was null");
    return false;
  }
  // Copied before ChooseBanner picks the next one, so the report, the picture and a later click
  // all concern the banner on the screen.
  shownApp_ = *bannerApp_;
  ReportBanner("ad_cp_impression");
  bannerImage->sprite = shownApp_.banner;
  HorizontalScroll::scroll_blocked = true;
  bannerObject->SetActive(true);
  ChooseBanner();
  return true;
}

void MoreAppsButton::ClickBanner() const {
  ReportBanner("ad_cp_click");
  shownApp_.OpenStore();
}

void MoreAppsButton::CloseBanner() {
  Log::Warning("CrossPromotion closed");
  bannerObject->SetActive(false);
  HorizontalScroll::scroll_blocked = false;
  // Raised last, because a handler may start the waiting level, which then finds the banner gone
  // and scrolling free.
  bannerClosed();
}

void MoreAppsButton::OpenPanel() {
  AnalyticsLog::Send("ad_cp_moreappsclick");
  moreAppsPanel->SetActive(true);
  HorizontalScroll::scroll_blocked = true;
}

void MoreAppsButton::ClosePanel() {
  moreAppsPanel->SetActive(false);
  HorizontalScroll::scroll_blocked = false;
}

void MoreAppsButton::ReportBanner(const std::string& event) const {
  AnalyticsLog::Send(event, {{"network", "crosspromotion"},
                             {"ad_type", "interstitial"},
                             {"scene", ManagerScenes::activeScene},
                             {"banner_id", shownApp_.id}});
}
