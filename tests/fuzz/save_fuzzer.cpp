/*
 * Feeds arbitrary bytes to the save decoder and aborts if a record it accepts breaks one of the
 * checks below or comes back different after encoding and decoding.
 */
#include <cmath>
#include <cstdlib>

#include "core/main_config.h"
#include "core/save_file.h"
#include "platform/storage/nrbf.h"

namespace {

bool IsUsable(const User& user) {
  const V4 amounts = user.resources;
  const auto validState = [](V2 pet) { return pet.state >= 0 && pet.state <= V2::kNeedBars; };
  // One NaN or infinite amount spoils the whole sum, so a single check covers all four.
  return MainConfig::OffersLanguage(user.Language) && user.lastMapDate.IsValid() &&
         std::isfinite(double{amounts.x} + amounts.y + amounts.z + amounts.w) &&
         std::ranges::is_sorted(user.Items) &&
         std::ranges::all_of(user.tamagochiAnimals, validState);
}

}  // namespace

/// Any bytes are either refused, or give a usable record that survives being saved again.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  User user;
  try {
    user = SaveFile::Decode({bytes, size}, {});
  } catch (const Nrbf::FormatError&) {
    // Other exceptions are not caught here, so they end the run as a crash.
    return 0;
  }
  if (!IsUsable(user) || SaveFile::Decode(SaveFile::Encode(user), {}) != user) std::abort();
  return 0;
}
