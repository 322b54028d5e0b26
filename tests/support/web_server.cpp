/*
 * Runs an httplib server on a thread of its own and answers GET requests from a table that tests
 * fill by path. One mutex guards the answers, the request counts and the closing flag; the
 * condition variable lets stalled replies wait until the destructor ends them.
 */
#include "support/web_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct WebServer::State {
  struct Answer {
    int status = 404;
    std::string body, location;
    bool hangs = false;
    std::chrono::milliseconds trickle{};  ///< Between two bytes; none for the whole body at once.
  };

  void Respond(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++requests[request.path];
    // Copied, since the wait below releases the mutex and Set may then replace the entry. A path
    // without an entry gets the default one, a 404.
    const Answer answer = answers[request.path];
    if (answer.hangs) closed.wait(lock, [this] { return closing; });
    response.status = answer.status;
    if (answer.trickle.count() > 0) return Trickle(response, answer.trickle);
    response.set_content(answer.body, "application/octet-stream");
    if (!answer.location.empty()) response.set_redirect(answer.location);
  }

  /// The provider runs once the handler has returned, for each byte, until it returns false.
  void Trickle(httplib::Response& response, std::chrono::milliseconds interval) {
    response.set_chunked_content_provider(
        "application/octet-stream", [this, interval](size_t, httplib::DataSink& sink) {
          std::unique_lock lock(mutex);
          if (closing || !sink.write(".", 1)) return false;
          // The wait yields true only when closing, which ends the body; a plain timeout asks for
          // the next byte.
          return !closed.wait_for(lock, interval, [this] { return closing; });
        });
  }

  void Set(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  std::map<std::string, Answer> answers;
  std::map<std::string, int> requests;
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  server.Get(".*",
             [this](const auto& request, auto& response) { state_->Respond(request, response); });
  // With one request per connection, no worker lingers on an idle client when the server stops.
  server.set_keep_alive_max_count(1);
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("No port is free on loopback");
  // The port is bound before the thread starts, so Url is valid at once; waiting until the server
  // runs keeps a quick destructor from calling stop too early.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  {
    // Set under the mutex, so that a handler between testing the flag and falling asleep cannot
    // miss the wake-up.
    const std::lock_guard lock(state_->mutex);
    state_->closing = true;
  }
  // Stalled handlers must wake before the join, because the listening thread finishes only after
  // its workers.
  state_->closed.notify_all();
  state_->server.stop();
  state_->thread.join();
}

void WebServer::Serve(const std::string& path, const std::string& body, int status) {
  state_->Set(path, {.status = status, .body = body});
}

void WebServer::Redirect(const std::string& path, const std::string& target) {
  // The status stays 404 here until set_redirect replaces it.
  state_->Set(path, {.location = target});
}

void WebServer::Hang(const std::string& path) { state_->Set(path, {.hangs = true}); }

void WebServer::Trickle(const std::string& path, std::chrono::milliseconds interval) {
  state_->Set(path, {.status = 200, .trickle = interval});
}

std::string WebServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int WebServer::Requests(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests[path];
}
