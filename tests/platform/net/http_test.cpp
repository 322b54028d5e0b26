/*
 * Runs requests against a small local web server and drives them by calling Http::Poll, as a frame
 * loop would. Covers redirects, binary bodies, failures of several kinds and a server that does
 * not answer.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/storage/assets.h"
#include "support/web_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The deadline turns a hang into a failure. ASSERT_LT returns from this helper alone, so the
// calling test goes on to its own checks.
void PollUntil(const std::function<bool()>& condition) {
  for (const auto deadline = Clock::now() + 20s; !condition(); std::this_thread::sleep_for(1ms)) {
    ASSERT_LT(Clock::now(), deadline);
    Http::Poll();
  }
}

TEST(Http, FollowsRedirectsAndKeepsEveryByte) {
  WebServer server;
  const std::string picture = std::string(300'000, '\0') + "end";
  server.Serve("/picture", picture);
  server.Redirect("/moved", server.Url("/picture"));
  // The limit equals the size of the body, which must still be accepted; one byte more fails in
  // the next test.
  const HttpRequest direct(server.Url("/picture"), picture.size()), moved(server.Url("/moved"));
  PollUntil([&] { return direct.IsDone() && moved.IsDone(); });
  EXPECT_FALSE(direct.Failed() || moved.Failed());
  EXPECT_TRUE(direct.Body() == picture && moved.Body() == picture);
}

TEST(Http, FailsOnALaterFrameAndGivesNoBody) {
  constexpr size_t kLimit = 10'000;
  const std::string file = Assets::Url("core/Animals.json");
  WebServer server;
  server.Serve("/broken", "sorry", 500);
  server.Serve("/large", std::string(kLimit + 1, 'x'));
  server.Redirect("/file", file);
  server.Redirect("/loop", server.Url("/loop"));
  for (const std::string& url :
       {std::string(), file, std::string("http://127.0.0.1:1/"), server.Url("/missing"),
        server.Url("/broken"), server.Url("/large"), server.Url("/file"), server.Url("/loop")}) {
    const HttpRequest request(url, kLimit);
    // Even an empty address must not fail inside the constructor, so callers can rely on the
    // result coming later.
    EXPECT_FALSE(request.IsDone()) << url;
    PollUntil([&] { return request.IsDone(); });
    EXPECT_TRUE(request.Failed()) << url;
    EXPECT_EQ(request.Body(), "") << url;
  }
}

TEST(Http, ASilentServerHoldsUpNeitherFramesNorTheEnd) {
  WebServer server;
  server.Hang("/");
  Clock::time_point start;
  {
    const HttpRequest request(server.Url("/"));
    // Waits until the server has the request, so that the polls below meet a connection that is
    // open and silent.
    PollUntil([&] { return server.Requests("/") == 1; });
    start = Clock::now();
    for (int frame = 0; frame < 1000; ++frame) Http::Poll();
    EXPECT_FALSE(request.IsDone());
  }
  // The request is already destroyed here. The two seconds cover the thousand polls, its
  // destruction and this last poll.
  Http::Poll();
  EXPECT_LT(Clock::now() - start, 2s);
}

}  // namespace
