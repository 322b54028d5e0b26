#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Http {

struct Transfer;

/// Moves every request on as far as it goes without waiting. The frame loop calls it once a frame.
void Poll();

}  // namespace Http

/// A GET that runs while frames go on, and is abandoned at once when this object goes.
/// Only http and https are followed, in redirects too, and certificates are verified.
class HttpRequest {
 public:
  static constexpr size_t kDefaultMaxBytes = 4 << 20;

  /// Never done before the next Http::Poll(). An empty address fails then, without any traffic.
  /// A `timeLimit` in seconds bounds the whole request; without one, a server that keeps sending
  /// a little can hold it open for as long as it likes.
  explicit HttpRequest(const std::string& url, size_t maxBytes = kDefaultMaxBytes,
                       float timeLimit = 0);
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  bool IsDone() const;

  /// Done, with a network error, an error status, a reply longer than `maxBytes` or the time limit
  /// passed.
  bool Failed() const;

  /// Failed for a reply longer than `maxBytes`, which asking again would not mend.
  bool TooLarge() const;

  /// The reply; empty unless the request has succeeded.
  const std::string& Body() const;

 private:
  std::unique_ptr<Http::Transfer> transfer_;
};
