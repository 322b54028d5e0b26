#pragma once

#include <string>
#include <utility>
#include <vector>

/// Usage events. Nothing leaves the device: each event is a line of JSON in a file of bounded size
/// in the data folder.
namespace AnalyticsLog {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Events are dropped until this is switched on.
void SetCollectionEnabled(bool enabled);

/// Writes {"time": seconds since 1970, "event": name, "parameters": {...}}.
void Send(const std::string& name, const Parameters& parameters = {});

/// The standard events of advertising, which go to the same file.
void AdStart(bool rewarded);
void AdComplete(bool rewarded);
void ItemAcquired(const std::string& item, double amount);

/// The file of the latest events.
std::string Path();

}  // namespace AnalyticsLog
