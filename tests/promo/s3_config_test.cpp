/*
 * Fetches flags through S3Config::FetchJson from a loopback server and checks which callback ran
 * and with what. Fetch starts the sequence and StepUntil drives the engine by hand until it ends,
 * while both callbacks append to heard_, so a second call would show as doubled text.
 */
#include "promo/s3_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "support/web_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class RemoteFlags : public testing::Test {
 protected:
  void SetUp() override { S3Config::json_url = server_.Url("/flags"); }
  void TearDown() override { Engine::Shutdown(); }

  SequenceHandle Fetch() {
    heard_.clear();
    return Spawn(Node::Make("Asker"))
        .Add<Component>()
        .StartSequence(S3Config::FetchJson(
            "marblegrove", [this](const Json& entry) { heard_ += entry.Write(); },
            [this] { heard_ += "error"; }));
  }

  static void StepUntil(const std::function<bool()>& condition) {
    // The deadline is in real time, as the server answers from its own thread; a failed ASSERT_LT
    // leaves only this function, not the test.
    for (const auto deadline = Clock::now() + 20s; !condition(); std::this_thread::sleep_for(1ms)) {
      ASSERT_LT(Clock::now(), deadline);
      Engine::Step(0.02f);
    }
  }

  WebServer server_;
  std::string heard_;
};

TEST_F(RemoteFlags, EachReplyCallsWhatItShouldOnce) {
  // A reply with status 200 but no usable entry calls nothing, whereas a 404 is an error even with
  // a good body. The value false still counts as an entry, null does not.
  const struct {
    const char* body;
    const char* heard;
    int status = 200;
  } cases[] = {
      {R"({"descriptors": {"other": 1, "com.quillfen.marblegrove": {"a": 2}}})", R"({"a":2})"},
      {R"({"descriptors": {"com.quillfen.marblegrove": false}})", "false"},
      {R"({"descriptors": {"com.quillfen.marblegrove": null}})", ""},
      {R"({"descriptors": {"com.quillfen.Marblegrove": {}}})", ""},
      {R"({"descriptors": ["com.quillfen.marblegrove"]})", ""},
      {"<html>", ""},
      {R"({"descriptors": {"com.quillfen.marblegrove": {}}})", "error", 404},
  };
  for (const auto& reply : cases) {
    server_.Serve("/flags", reply.body, reply.status);
    const SequenceHandle fetch = Fetch();
    StepUntil([&] { return !fetch.IsRunning(); });
    EXPECT_EQ(heard_, reply.heard) << reply.body;
  }
  EXPECT_EQ(server_.Requests("/flags"), std::ssize(cases));
}

TEST_F(RemoteFlags, NoAddressFailsOnTheNextFrame) {
  S3Config::json_url = "";
  Fetch();
  EXPECT_EQ(heard_, "");
  Engine::Step(0.02f);
  EXPECT_EQ(heard_, "error");
}

TEST_F(RemoteFlags, AServerThatTricklesFailsWhenTheTimeIsUp) {
  S3Config::timeLimit = 0.5f;
  // The first byte comes at once and the next 20 s later, so the fetch has to end in between.
  server_.Trickle("/flags", 20s);
  const SequenceHandle fetch = Fetch();
  StepUntil([&] { return !fetch.IsRunning(); });
  EXPECT_EQ(heard_, "error");
}

TEST_F(RemoteFlags, AHangingServerDoesNotHoldUpTheExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto quitWhileWaiting = [this] {
    server_.Hang("/flags");
    Fetch();
    // Shutdown must come while the request is pending, not before it is sent.
    StepUntil([this] { return server_.Requests("/flags") == 1; });
    // If Shutdown blocks, SIGALRM kills the child, which is then no exit with code 0.
    alarm(10);
    Engine::Shutdown();
    std::exit(heard_.empty() && !HasFailure() ? 0 : 1);
  };
  EXPECT_EXIT(quitWhileWaiting(), testing::ExitedWithCode(0), "");
}

}  // namespace
