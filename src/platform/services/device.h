#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class SystemLanguage {
  Basque,
  Belarusian,
  Catalan,
  English,
  French,
  German,
  Italian,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Ukrainian,
  Other,
};

/// Whole seconds since the start of 1970, in UTC.
using UtcSeconds = int64_t;

/// What the game asks of the device it runs on.
namespace Device {

SystemLanguage Language();

/// Keeps the screen from dimming for as long as the game runs.
void KeepScreenAwake();

/// The identifier by which stores know this app.
std::string PackageId();

UtcSeconds UtcNow();

/// For tests: moves UtcNow() on, here and in every process started from here. The shift is kept, in
/// seconds, in the environment variable MARBLEGROVE_CLOCK_SHIFT.
void AdvanceClock(int64_t seconds);

/// Whether an address from outside may be opened: http, https or market, and free of blanks and
/// control characters.
bool IsWebOrStoreLink(std::string_view url);

/// Hands a web link, a store link or the address of an asset to the browser, never through a shell.
/// Anything else is refused with a warning.
void OpenUrl(const std::string& url);

/// Replaces the browser, so that tests see the address and start nothing.
void SetUrlOpener(std::function<void(const std::string& url)> opener);

}  // namespace Device
