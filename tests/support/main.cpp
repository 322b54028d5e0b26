#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace {

/// The game survives its own faults by logging them, so a logged error must fail the test.
/// A test that provokes one collects it with Log::TakeErrors().
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "Logged: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
  return RUN_ALL_TESTS();
}
