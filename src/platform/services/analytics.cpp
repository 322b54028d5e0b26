/*
 * Appends each event to a file as one line of JSON, once collection is switched on. The helpers
 * for ads and items go through Send and so share its switch and its size limit.
 */
#include "platform/services/analytics.h"

#include "platform/services/device.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace AnalyticsLog {
namespace {

/// A full file replaces the one that was full before it, so twice this much is kept at most.
constexpr size_t kMaxFileBytes = 256 << 10;

bool collecting = false;

}  // namespace

void SetCollectionEnabled(bool enabled) { collecting = enabled; }

void Send(const std::string& name, const Parameters& parameters) {
  if (!collecting) return;
  const Json event = Json::Object({
      {"time", static_cast<double>(Device::UtcNow())},
      {"event", name},
      {"parameters", Json::Object({parameters.begin(), parameters.end()})},
  });
  const std::string line = event.Write() + '\n';
  // Such a line would break the limit even in an empty file.
  if (line.size() > kMaxFileBytes) return;
  const bool full = Files::Size(Path()) + line.size() > kMaxFileBytes;
  // When Rename returns false the event is dropped, so that the file can't outgrow its limit.
  if (!full || Files::Rename(Path(), Path() + ".old")) Files::Append(Path(), line);
}

std::string Path() { return Files::DataFolder() + "/analytics.jsonl"; }

void AdStart(bool rewarded) { Send("ad_start", {{"rewarded", rewarded ? "true" : "false"}}); }

void AdComplete(bool rewarded) { Send("ad_complete", {{"rewarded", rewarded ? "true" : "false"}}); }

void ItemAcquired(const std::string& item, double amount) {
  // std::to_string writes six decimals, so an amount of 5 is logged as "5.000000".
  Send("item_acquired", {{"item", item}, {"amount", std::to_string(amount)}});
}

}  // namespace AnalyticsLog
