#pragma once

#include <functional>
#include <string>

#include "core/main_config.h"
#include "platform/base/event.h"
#include "platform/storage/json.h"
#include "platform/time/sequence.h"

/// The remote flags: one JSON file with an entry for each of the maker's products.
class S3Config {
 public:
  using JsonMethod = std::function<void(const Json& entry)>;

  /// Empty by default, and then the request fails without contacting anyone.
  static inline std::string& json_url = MainConfig::flagsUrl;
  /// Seconds for the whole request: a server that sends a byte now and then must not hold it open.
  /// The catalogues of other apps and their pictures are given as long.
  static inline float timeLimit = 30;

  /// Asks once. A failed request calls `onError`, a reply with the product's entry calls `onEntry`,
  /// and any other reply calls neither.
  static Sequence FetchJson(std::string appName, JsonMethod onEntry, Action onError);
};
