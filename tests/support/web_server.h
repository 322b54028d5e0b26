#pragma once

#include <chrono>
#include <memory>
#include <string>

/// A real HTTP server on loopback. A path that has not been given an answer gets a 404.
class WebServer {
 public:
  WebServer();
  ~WebServer();

  void Serve(const std::string& path, const std::string& body, int status = 200);
  void Redirect(const std::string& path, const std::string& target);

  /// Takes the request and stays silent for as long as the server lives.
  void Hang(const std::string& path);

  /// Answers, and sends a byte of the body at once and then one at each `interval`, for as long
  /// as the server lives.
  void Trickle(const std::string& path, std::chrono::milliseconds interval);

  std::string Url(const std::string& path) const;
  int Requests(const std::string& path) const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};
