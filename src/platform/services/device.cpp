/*
 * Answers for the device's language, clock and package, and hands addresses to a replaceable
 * opener once OpenUrl has checked them.
 */
#include "platform/services/device.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "platform/base/log.h"
#include "platform/storage/assets.h"

namespace Device {
namespace {

constexpr char kClockShift[] = "MARBLEGROVE_CLOCK_SHIFT";

using enum SystemLanguage;
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"be", Belarusian}, {"ca", Catalan},    {"de", German},  {"en", English},
    {"es", Spanish},    {"eu", Basque},     {"fr", French},  {"it", Italian},
    {"ko", Korean},     {"pt", Portuguese}, {"ru", Russian}, {"uk", Ukrainian},
};

std::function<void(const std::string&)> urlOpener = [](const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
};

int64_t ClockShift() {
  const char* shift = SDL_getenv(kClockShift);
  // Text that doesn't start with a number counts as no shift.
  return shift ? SDL_strtoll(shift, nullptr, 10) : 0;
}

bool IsAssetUrl(std::string_view url) {
  // The root ends in a slash, so a neighbouring folder whose name merely begins like the content
  // folder's doesn't match.
  const std::string root = Assets::Url("");
  if (!url.starts_with(root)) return false;
  url.remove_prefix(root.size());
  // Two dots could climb out of the folder, and a percent sign could spell them as "%2E%2E". An
  // asset whose name needs escaping is therefore refused too.
  return url.find("..") == url.npos && url.find('%') == url.npos;
}

}  // namespace

SystemLanguage Language() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(),
                                                                SDL_free);
  // Just the first, most preferred language counts: with Polish first and German second the answer
  // is Other.
  if (!locale || !locale->language) return Other;
  for (const auto& [code, language] : kLanguages) {
    if (code == locale->language) return language;
  }
  return Other;
}

void KeepScreenAwake() { SDL_DisableScreenSaver(); }

std::string PackageId() { return "com.quillfen.marblegrove"; }

UtcSeconds UtcNow() { return std::time(nullptr) + ClockShift(); }

void AdvanceClock(int64_t seconds) {
  // Shifts add up: 60 and then 30 leave "90" in the variable.
  SDL_setenv(kClockShift, std::to_string(ClockShift() + seconds).c_str(), true);
}

bool IsWebOrStoreLink(std::string_view url) {
  // Taken as unsigned, the bytes of UTF-8 letters lie above 0x7F and pass; as negative chars they
  // would fail the comparison with a blank.
  const auto visible = [](unsigned char c) { return c > ' ' && c != '\x7F'; };
  return (url.starts_with("https://") || url.starts_with("http://") ||
          url.starts_with("market://")) &&
         std::ranges::all_of(url, visible);
}

void OpenUrl(const std::string& url) {
  if (IsWebOrStoreLink(url) || IsAssetUrl(url)) {
    urlOpener(url);
  } else {
    Log::Warning("Refused to open {}", url);
  }
}

void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener = std::move(opener); }

}  // namespace Device
