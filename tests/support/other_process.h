#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/event.h"

/// Runs an earlier session of the game in a process of its own, which ends without any tidying up.
/// This process shares only the data folder with it, and then starts as a new run would.
inline void InAnotherProcess(const Action& session) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    Guarded(session);
    std::fflush(stdout);
    _exit(testing::Test::HasFailure() || !Log::TakeErrors().empty());
  }
  int status = 1;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0) << "The other process failed";
}
