/*
 * Runs GETs through one shared curl multi handle without blocking the frame. An HttpRequest owns a
 * Transfer, whose Start sets up an easy handle and adds it to the client; Poll then moves the
 * transfers on and calls Finish on those that have ended. A null handle marks a transfer that is
 * not running, and the accessors build on that. The poll count and the client are shared without a
 * lock, so requests and Poll belong on one thread.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <cmath>
#include <utility>

#include "platform/base/log.h"

namespace Http {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kPatienceSeconds = 60;  // For a connection, and for the next byte.
constexpr float kMillisecondsPerSecond = 1000;
constexpr long kFirstUnwantedStatus = 300;

/// Transfers share the client, so that it outlives them in whatever order the process ends.
using Client = std::shared_ptr<CURLM>;

// Weak, so the client closes with its last transfer and the next request opens a new one.
std::weak_ptr<CURLM> liveClient;

Client GetClient() {
  Client client = liveClient.lock();
  if (client) return client;
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  liveClient = client = Client(curl_multi_init(), curl_multi_cleanup);
  return client;
}

/// How often Poll has run.
size_t polls = 0;

}  // namespace

struct Transfer {
  ~Transfer() { Release(); }

  void Start(const std::string& url) {
    client = GetClient();
    handle = curl_easy_init();
    if (!handle) return;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
    // curl takes whole milliseconds: 2.5 seconds become 2500. Zero or less leaves the option
    // unset, which means no limit.
    if (timeLimit > 0) {
      curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::lround(timeLimit * kMillisecondsPerSecond));
    }
    // Without this, abandoning a request waits for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // curl keeps this raw pointer, so a Transfer must stay at its address while it runs; moving an
    // HttpRequest moves only the unique_ptr.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    PreferCertificateFolder();
    curl_multi_add_handle(client.get(), handle);
  }

  /// Parsing the bundle of all authorities takes several frames; their folder is read on demand.
  void PreferCertificateFolder() {
    char* folder = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
    if (folder) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    // Checked before the append, so the buffer never outgrows the limit: with maxBytes 10 and 8
    // bytes held, 2 more fit, while 3 abort the transfer, which then reaches Finish as a write
    // error.
    if (transfer.received.size() + count > transfer.maxBytes) {
      transfer.tooLarge = true;
      return CURL_WRITEFUNC_ERROR;
    }
    transfer.received.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // With redirects followed, this is the last reply's status: 200 passes, 404 does not.
    succeeded = result == CURLE_OK && status < kFirstUnwantedStatus;
    if (succeeded) {
      body = std::move(received);
    } else {
      Log::Debug("Request failed: {} (status {})", curl_easy_strerror(result), status);
    }
    Release();
  }

  void Release() {
    if (handle) {
      // The handle must leave the client before it is cleaned up, and the client is let go only
      // after both.
      curl_multi_remove_handle(client.get(), handle);
      curl_easy_cleanup(std::exchange(handle, nullptr));
    }
    client.reset();
  }

  size_t maxBytes = 0;
  float timeLimit = 0;
  size_t pollsAtStart = polls;
  Client client;
  CURL* handle = nullptr;
  std::string received, body;
  bool succeeded = false, tooLarge = false;
};

void Poll() {
  ++polls;
  // This copy keeps the client alive through the loop, as Finish may release the last transfer
  // that holds it.
  const Client client = liveClient.lock();
  if (!client) return;
  int remaining = 0;
  curl_multi_perform(client.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(client.get(), &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value, because Finish removes the handle and that invalidates the
    // message.
    static_cast<Transfer*>(transfer)->Finish(message->data.result);
  }
}

}  // namespace Http

HttpRequest::HttpRequest(const std::string& url, size_t maxBytes, float timeLimit)
    : transfer_(std::make_unique<Http::Transfer>()) {
  transfer_->maxBytes = maxBytes;
  transfer_->timeLimit = timeLimit;
  if (!url.empty()) transfer_->Start(url);
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
  // An empty address never gets a handle, so only the poll count keeps it from being done at once.
  return !transfer_->handle && Http::polls != transfer_->pollsAtStart;
}

bool HttpRequest::Failed() const { return IsDone() && !transfer_->succeeded; }

bool HttpRequest::TooLarge() const { return Failed() && transfer_->tooLarge; }

const std::string& HttpRequest::Body() const { return transfer_->body; }
