/*
 * Looks up one product's entry in the shared JSON; a reply that cannot be parsed becomes an empty
 * Json and so counts as having no entry.
 */
#include "promo/s3_config.h"

#include "platform/net/http.h"

Sequence S3Config::FetchJson(std::string appName, JsonMethod onEntry, Action onError) {
  const HttpRequest request(json_url, HttpRequest::kDefaultMaxBytes, timeLimit);
  while (!request.IsDone()) co_await NextFrame();
  if (request.Failed()) co_return onError();

  const Json flags = Json::Parse(request.Body()).value_or(Json());
  const Json entry = flags["descriptors"]["com.quillfen." + appName];
  if (!entry.IsNull()) onEntry(entry);
}
