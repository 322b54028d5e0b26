/*
 * Plays the app against a scripted web server and checks what the advertising does: the button,
 * the panel, the banner before a level, and interstitials from a provider. The fixture serves
 * working catalogues, and each test replaces some answers before `Start` opens the first scene.
 * `ChooseLevel` then walks from the menu into a level at a moment when an ad is due. Requests are
 * counted and cache files read to see what was fetched and kept.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "core/main_config.h"
#include "core/manager_scenes.h"
#include "core/manager_user.h"
#include "kit/level.h"
#include "kit/transition.h"
#include "menu/pop_up/pop_up.h"
#include "menu/pop_up/pop_up_button.h"
#include "platform/render/bitmap.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/storage/files.h"
#include "playtest/child.h"
#include "promo/manager_ads.h"
#include "promo/s3_config.h"
#include "support/web_server.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Happening = AdProvider::Happening;

// One valid picture for all uses, so that a cached copy can be recognised by its bytes.
const std::string kPicture = Bitmap(8, 8, Color::Hex(0x3FA9F5)).EncodePng();

// Stands in for an ad network: it claims to have an ad loaded for every format, and the test
// decides whether showing one is accepted. Closing, clicks and failures come only when the test
// fires them.
class ScriptedProvider final : public AdProvider {
 public:
  explicit ScriptedProvider(bool accepts) : accepts_(accepts) {}

  // Kept from `Initialize`, so a test can check what the app asked for.
  Settings settings;

  void Initialize(const Settings& given) override { settings = given; }
  bool IsLoaded(Format) const override { return true; }
  bool Show(Format, const std::string&) override { return accepts_; }

 private:
  bool accepts_;
};

class Advertisement : public testing::Test {
 protected:
  // All three kinds of promotion are switched on, and the addresses point to this test's own
  // server. Tests may serve other bodies afterwards, as nothing is requested before `Start`.
  void SetUp() override {
    MainConfig::adds_enabled = MainConfig::cross_enabled = MainConfig::more_apps_enabled = true;
    MainConfig::flagsUrl = server.Url("/flags");
    MainConfig::buttonCatalogueUrl = server.Url("/button");
    MainConfig::panelCatalogueUrl = server.Url("/panel");
    server.Serve("/flags", R"({"descriptors": {"com.quillfen.marblegrove": {}}})");
    server.Serve("/picture", kPicture);
    server.Serve("/button", Catalogue(ButtonEntry("one", server.Url("/picture"))));
    server.Serve("/panel", Catalogue(App("kites", server.Url("/picture"))));
  }

  static std::string Catalogue(const std::string& apps) {
    return "<moreapps>" + apps + "</moreapps>";
  }

  static std::string ButtonEntry(const std::string& id, const std::string& picture) {
    return fmt::format(R"(<app id="{}" imagesrc="{}"/>)", id, picture);
  }

  // One picture serves as both icon and banner, so a complete app takes two files in the cache.
  // The second Spanish title is there to show that the first one wins.
  static std::string App(const std::string& id, const std::string& picture,
                         const std::string& store = "https://store.example/app") {
    return fmt::format(R"(<app id="{0}"><googleplayurl>{2}</googleplayurl><applestoreurl/>
        <appbundleid>com.quillfen.{0}</appbundleid>
        <icon active="1">{1}</icon><banner active="true">{1}</banner>
        <title><translation lang="es">Cometas</translation><translation lang="es">No</translation>
        </title></app>)",
                       id, picture, store);
  }

  /// The server works in real time, so the game's clock must not run away from it.
  static bool Await(const std::function<bool()>& condition) {
    // Each check sleeps for 2 real milliseconds, which gives the server time to answer while game
    // time runs on towards the limit of 120 seconds.
    return Child::WaitUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return condition();
        },
        120);
  }

  // Must come after the server's answers are set. It records opened addresses instead of leaving
  // the app, and waits for the `ManagerAds` instance before taking the widget from it.
  void Start() {
    Child::Open("Lobby");
    Device::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(Await([] { return bool(ManagerAds::instance); }));
    widget = ManagerAds::instance->moreApps;
  }

  void AwaitApps(size_t count) {
    ASSERT_TRUE(Await([&] { return widget->AppsPanel().size() >= count; }));
  }

  static void GoToMenu() {
    Transition::GoToScene("Menu", true);
    ASSERT_TRUE(Child::WaitForScene("Menu"));
  }

  /// Opens the first flow level from the menu, when an ad is due.
  static void ChooseLevel() {
    constexpr int kMomo = 5;
    // Ads are spaced by an interval, so the test waits until the next one may come.
    ASSERT_TRUE(Child::WaitUntil([] { return ManagerAds::interstitialTimeOut; }, 200));
    // Set before the menu loads, so that it opens on this character's games.
    Menu::Controller::goToThis = kMomo;
    GoToMenu();
    Child::Wait(1);
    const auto& games = Child::Find<Menu::Controller>()->buttonsInfo[kMomo].games;
    const int row =
        std::ranges::find_if(games, [](auto& g) { return g.name == "Flow"; }) - games.begin();
    // Each game takes five buttons in a row: for the third game, row 2, the first level is button
    // 10.
    Child::Tap(Child::Find<Menu::PopUp>()->buttons[5 * row]->node());
    Child::Wait(2);
  }

  static std::string Analytics() { return Files::Read(AnalyticsLog::Path()).value_or(""); }

  WebServer server;
  Ref<MoreAppsButton> widget;
  std::vector<std::string> opened;
};

// Follows one visit from start to finish. At least two apps must reach the panel's list, yet only
// "kites" gets a tile.
TEST_F(Advertisement, FromTheFlagsThroughPanelAndBannerToTheLevel) {
  server.Serve("/panel", Catalogue(App("brambleton", server.Url("/picture")) +
                                   App("kites", server.Url("/picture")) +
                                   App("marblegrove", server.Url("/picture"))));
  Start();
  AwaitApps(2);
  ASSERT_TRUE(Await([] { return Files::Exists(Files::CacheFolder() + "/one"); }));
  GoToMenu();
  Child::Tap("More apps");
  Child::Wait(0.5f);
  EXPECT_EQ(widget->grid->node().ChildCount(), 1) << "neither the unlisted app nor this one";
  EXPECT_EQ(Scenes::Find("kites")->GetAllInChildren<Text>().at(0)->text, "Cometas");
  Child::Tap("kites");
  Child::Tap("Close panel");

  ChooseLevel();
  // The banner holds the level back: the scene is still the menu, and only closing the banner
  // leads on to the level.
  EXPECT_EQ(ManagerScenes::activeScene, "Menu");
  Child::Tap(widget->bannerImage->node());
  // One address from the tile in the panel, one from the banner.
  EXPECT_EQ(opened.size(), 2u);
  Child::Tap("Close banner");
  EXPECT_TRUE(Child::WaitForScene("Flow0"));
  EXPECT_FALSE(Scenes::Find("More apps"));
  for (const char* event :
       {"ad_cp_moreappsclick", "ad_cp_moreappsbannerclick", "ad_cp_impression", "ad_cp_click"}) {
    EXPECT_THAT(Analytics(), HasSubstr(event));
  }
}

TEST_F(Advertisement, ASecondRunRequestsOnlyThePictureThatIsDamaged) {
  Start();
  AwaitApps(1);
  ASSERT_TRUE(Await([] { return Files::Exists(Files::CacheFolder() + "/one"); }));
  // Takes the widget down, loads the advertisement scene again as a new run would, and returns how
  // many pictures that cost. The count is a difference, since the server's total includes the
  // first run.
  const auto runAgain = [this] {
    const int before = server.Requests("/picture");
    Destroy(widget->node());
    Child::Frame();
    ManagerScenes::LoadSceneAdditiveMerge("Advertisement");
    Child::Frame();
    widget = ManagerAds::instance->moreApps;
    AwaitApps(1);
    return server.Requests("/picture") - before;
  };
  EXPECT_EQ(runAgain(), 0);
  // The first 40 bytes alone are a file that exists but is no whole picture. Just this one must be
  // fetched again, and the copy restored in full.
  Files::Write(Files::CacheFolder() + "/kites_icon", kPicture.substr(0, 40));
  EXPECT_EQ(runAgain(), 1);
  EXPECT_EQ(Files::Read(Files::CacheFolder() + "/kites_icon"), kPicture);
}

// Both catalogues and a picture fail at first with status 500.
TEST_F(Advertisement, FailedRequestsAreTriedAgain) {
  for (const char* path : {"/button", "/panel", "/late"}) server.Serve(path, "", 500);
  Start();
  // A second request proves that the first failure was retried; only then does the server give a
  // proper answer.
  const auto recover = [this](const std::string& path, const std::string& body) {
    ASSERT_TRUE(Await([&] { return server.Requests(path) >= 2; })) << path;
    server.Serve(path, body);
  };
  recover("/button", Catalogue(ButtonEntry("one", server.Url("/late"))));
  recover("/panel", Catalogue(App("kites", server.Url("/picture"))));
  // Comes after the button's catalogue, because the app learns this address from it.
  recover("/late", kPicture);
  AwaitApps(1);
  EXPECT_TRUE(Await([] { return Files::Exists(Files::CacheFolder() + "/one"); }));
}

// The answers would take 20 seconds against a limit of half a second. A second request to the same
// path shows that the first was given up and not waited out.
TEST_F(Advertisement, ServersThatTrickleAreLeftWhenTheTimeIsUpAndAskedAgain) {
  S3Config::timeLimit = 0.5f;
  server.Serve("/button", Catalogue(ButtonEntry("one", server.Url("/slow"))));
  for (const char* path : {"/panel", "/slow"}) server.Trickle(path, std::chrono::seconds(20));
  Start();
  for (const char* path : {"/panel", "/slow"}) {
    EXPECT_TRUE(Await([&] { return server.Requests(path) >= 2; })) << path;
  }
}

// Separates a failed request, which is worth repeating, from an answer that arrived and is
// useless. One body is plain text, the other 3 MiB of the letter x.
TEST_F(Advertisement, WhatIsNoPictureIsNotAskedForAgain) {
  server.Serve("/text", "no picture");
  server.Serve("/large", std::string(3 << 20, 'x'));
  // The good entry comes last, so its file in the cache shows that the bad ones did not stop the
  // rest.
  server.Serve("/button", Catalogue(ButtonEntry("text", server.Url("/text")) +
                                    ButtonEntry("large", server.Url("/large")) +
                                    ButtonEntry("one", server.Url("/picture"))));
  Start();
  AwaitApps(1);
  ASSERT_TRUE(Await([] { return Files::Exists(Files::CacheFolder() + "/one"); }));
  constexpr float kSeveralRetries = 20;
  // The condition is never true, so the whole time passes and any repeated request would show up
  // in the counts.
  Child::WaitUntil(
      [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return false;
      },
      kSeveralRetries);
  EXPECT_EQ(server.Requests("/text"), 1);
  EXPECT_EQ(server.Requests("/large"), 1);
  EXPECT_FALSE(Files::Exists(Files::CacheFolder() + "/text"));
}

// A catalogue that never arrives must not hold up the child: no banner appears, and the level is
// reached within the short wait in `ChooseLevel`.
TEST_F(Advertisement, WithAServerThatHangsTheLevelStartsAtOnce) {
  server.Hang("/button");
  Start();
  ChooseLevel();
  EXPECT_EQ(ManagerScenes::activeScene, "Flow0");
}

TEST_F(Advertisement, AHostileCatalogueTouchesNothingOutsideTheCache) {
  const std::string outside = Files::DataFolder() + "/outside.png",
                    picture = server.Url("/picture");
  // A real picture outside the cache, so that reading it through a file address would leave a
  // recognisable copy.
  Files::Write(outside, kPicture);
  server.Redirect("/detour", "file://" + outside);
  server.Serve("/huge", Bitmap(5000, 1).EncodePng());
  server.Serve("/text", "no picture");
  // Two ids try to climb out of the cache folder, one of them towards a save file, and the third
  // is empty.
  server.Serve("/button", Catalogue(ButtonEntry("../Saves/UserInfoMarble.binary", picture) +
                                    ButtonEntry("../outside.png", "") + ButtonEntry("", picture)));
  // Each app has one fault: an id with a path, no content, a local file, a redirect to one, an
  // oversized picture, text for a picture, or a store address that is a file.
  server.Serve(
      "/panel",
      Catalogue(App("../evil", picture) + "<app id='bare'/>" + App("local", "file://" + outside) +
                App("detour", server.Url("/detour")) + App("huge", server.Url("/huge")) +
                App("text", server.Url("/text")) + App("link", picture, "file://" + outside)));
  Start();
  const auto save = Files::Read(ManagerUser::SavePath());
  AwaitApps(5);
  EXPECT_EQ(Files::Read(ManagerUser::SavePath()), save);
  // None of the button's entries is usable, so it keeps its built-in picture.
  EXPECT_EQ(widget->showImage->sprite, Sprite::Load("emoji/joystick"));

  // Searches the whole data folder, cache included, for copies of the picture. Only the last app's
  // two files and the planted original may turn up, and the set puts them in alphabetical order.
  std::set<std::string> pictures;
  for (const auto& file : std::filesystem::recursive_directory_iterator(Files::DataFolder())) {
    if (Files::Read(file.path()) == kPicture) pictures.insert(file.path().filename());
  }
  EXPECT_THAT(pictures, ElementsAre("link_banner", "link_icon", "outside.png"));
  EXPECT_EQ(widget->grid->node().ChildCount(), 1);

  ChooseLevel();
  Child::Tap(widget->bannerImage->node());
  // The app left over has a file as its store address, so a tap on its banner must open nothing.
  EXPECT_THAT(opened, ElementsAre());
  Child::Tap("Close banner");
  EXPECT_TRUE(Child::WaitForScene("Flow0"));
  // A catalogue cut off in the middle of a tag gives an empty list.
  EXPECT_THAT(ReadPanelCatalogue("<moreapps><app"), testing::IsEmpty());
}

TEST_F(Advertisement, AnInterstitialHoldsTheLevelUntilItClosesOrFails) {
  AdProvider::Install(std::make_unique<ScriptedProvider>(true));
  // The cast holds because the line above has just installed this type. The provider belongs to
  // `AdProvider` from then on.
  auto& provider = static_cast<ScriptedProvider&>(AdProvider::Current());
  Start();
  int starts = 0;
  Level::OnStart.Add([&starts](Level&) { ++starts; });

  // Both ways for an ad to end must release the level, so each gets a round with a fresh count.
  for (const Happening last : {Happening::Closed, Happening::FailedToShow}) {
    starts = 0;
    ChooseLevel();
    // These events, and those of the rewarded video, do not end an interstitial, so the level must
    // still be waiting after them.
    for (const Happening harmless : {Happening::Loaded, Happening::FailedToLoad, Happening::Shown,
                                     Happening::Clicked, Happening::Expired}) {
      provider.interstitialEvent(harmless);
    }
    provider.rewardedVideoEvent(Happening::Closed);
    provider.rewardedVideoFinished(1, "star");
    Child::Wait(2);
    EXPECT_EQ(starts, 0);
    // The first ending starts the level. The second Closed comes late and must not start it again,
    // so the count is 1 both times.
    for (const Happening ending : {last, Happening::Closed}) {
      provider.interstitialEvent(ending);
      Child::Wait(2);
      EXPECT_EQ(starts, 1);
    }
  }
  EXPECT_TRUE(provider.settings.childDirected && !provider.settings.hasConsent);
  for (const char* event : {"ad_start", "ad_impression_custom", "ad_click_custom", "ad_complete"}) {
    EXPECT_THAT(Analytics(), HasSubstr(event));
  }
}

// The provider says that an ad is loaded but then declines to show it, so no closing event will
// come. The level has to start without one, and the interval begins anew as if the ad had been
// shown.
TEST_F(Advertisement, ARefusedInterstitialStartsTheLevelAndTheInterval) {
  AdProvider::Install(std::make_unique<ScriptedProvider>(false));
  Start();
  ChooseLevel();
  EXPECT_EQ(ManagerScenes::activeScene, "Flow0");
  EXPECT_FALSE(ManagerAds::interstitialTimeOut);
}

// The apps are awaited first, so a banner could have been shown. The setting alone must keep it
// away, and the level opens directly.
TEST_F(Advertisement, APlayerWithoutAdsSeesNone) {
  Start();
  AwaitApps(1);
  ManagerUser::UserInfo.Advertisment = false;
  ChooseLevel();
  EXPECT_EQ(ManagerScenes::activeScene, "Flow0");
}

}  // namespace
