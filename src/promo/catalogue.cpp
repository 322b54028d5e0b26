/*
 * Turns catalogue XML into two kinds of app lists. Both readers start from AppElements, which
 * filters by id and caps the number; the panel reader then needs a set of child elements, while
 * the button reader takes just two attributes. An entry with a bad id or missing elements is
 * logged and left out, so it does not spoil the rest.
 */
#include "promo/catalogue.h"

#include "platform/base/log.h"
#include "platform/services/device.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"

namespace {

/// Every app costs a download and a picture in memory.
constexpr size_t kMostApps = 48;
// Counted in bytes, so a title in a non-Latin script reaches it with fewer characters.
constexpr size_t kLongestTitle = 200;

/// An app of the maker's that is not to be advertised here.
constexpr char kUnlistedApp[] = "com.quillfen.brambleton";

std::vector<Xml> AppElements(const std::string& xml) {
  const std::optional<Xml> document = Xml::Parse(xml);
  if (!document) Log::Warning("A catalogue of apps is not well-formed XML");

  std::vector<Xml> apps;
  // Malformed XML ends as an empty list, like a catalogue without apps.
  for (const Xml& app : document ? document->Select("/moreapps/app") : std::vector<Xml>()) {
    if (!Files::IsPlainName(app.Attribute("id"))) {
      Log::Warning("An app is skipped: its id is not a plain file name");
    } else if (apps.size() < kMostApps) {
      apps.push_back(app);
    }
  }
  return apps;
}

bool IsActive(const Xml& picture) {
  // A missing attribute reads as empty and so means inactive.
  return picture.Attribute("active") == "1" || picture.Attribute("active") == "true";
}

// All five elements must be present but may be empty. Titles are optional, and an overlong one is
// dropped without losing the app.
std::optional<PanelApp> ReadApp(const Xml& element) {
  const auto store = element.First("googleplayurl"), otherStore = element.First("applestoreurl");
  const auto bundle = element.First("appbundleid");
  const auto icon = element.First("icon"), banner = element.First("banner");
  if (!store || !otherStore || !bundle || !icon || !banner) return std::nullopt;

  PanelApp app{.id = element.Attribute("id"),
               .googleplayurl = store->Text(),
               .applestoreurl = otherStore->Text(),
               .appbundleid = bundle->Text(),
               .iconActive = IsActive(*icon),
               .bannerActive = IsActive(*banner),
               .iconsrc = icon->Text(),
               .bannersrc = banner->Text()};
  for (const Xml& translation : element.Select("title/translation")) {
    if (translation.Text().size() > kLongestTitle) continue;
    app.title.emplace_back(translation.Attribute("lang"), translation.Text());
  }
  return app;
}

}  // namespace

// Tries the wanted language, then English, then whatever title comes first: with de and fr, a
// request for es gives de if that stands first. Without titles the result is empty.
std::string PanelApp::TitleIn(const std::string& language) const {
  for (const std::string& wanted : {language, std::string("en")}) {
    for (const auto& [code, text] : title) {
      if (code == wanted) return text;
    }
  }
  return title.empty() ? "" : title.front().second;
}

void PanelApp::OpenStore() const {
  if (Device::IsWebOrStoreLink(googleplayurl)) return Device::OpenUrl(googleplayurl);
  Log::Warning("The app {} has no web or store link", id);
}

void PanelApp::Check() const {
  Log::Debug(" -- APP -- \nId: {}\nGoogleplayurl: {}\nApplestoreurl: {}", id, googleplayurl,
             applestoreurl);
  Log::Debug("Appbundleid: {}\nIconsrc: {}\nBannersrc: {}", appbundleid, iconsrc, bannersrc);
  for (const auto& [language, text] : title) Log::Debug("Title: {} --> {}", language, text);
}

std::vector<ButtonApp> ReadButtonCatalogue(const std::string& xml) {
  std::vector<ButtonApp> apps;
  for (const Xml& app : AppElements(xml)) {
    apps.push_back({app.Attribute("id"), app.Attribute("imagesrc")});
  }
  return apps;
}

std::vector<PanelApp> ReadPanelCatalogue(const std::string& xml) {
  std::vector<PanelApp> apps;
  for (const Xml& element : AppElements(xml)) {
    const std::optional<PanelApp> app = ReadApp(element);
    if (!app) Log::Warning("The app {} is incomplete", element.Attribute("id"));
    // The unlisted app is dropped after the cap was applied, so it can still use one of the 48
    // places.
    if (app && app->appbundleid != kUnlistedApp) apps.push_back(*app);
  }
  return apps;
}
