#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/device.h"
#include "platform/storage/files.h"

namespace {

/// The game survives its own faults by logging them, so a logged error must fail the test.
/// A test that provokes one collects it with Log::TakeErrors().
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "Logged: " << error;
  }
};

/// No test may touch the user's files or start a browser, or depend on the user's language or
/// proxy.
class IsolateFromUser : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Files::SetDataFolder(dataFolder_.emplace().Path());
    Device::SetUrlOpener([](const std::string&) {});
    setenv("LANG", "en_US.UTF-8", true);
    setenv("no_proxy", "*", true);
  }

  std::optional<Files::TemporaryFolder> dataFolder_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
  testing::UnitTest::GetInstance()->listeners().Append(new IsolateFromUser);
  const int status = RUN_ALL_TESTS();
  Engine::Shutdown();
  return status;
}
