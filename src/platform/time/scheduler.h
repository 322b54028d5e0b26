#pragma once

#include <vector>

#include "platform/time/sequence.h"

/// One started sequence, with the sequences it is awaiting.
class SequenceRun {
 public:
  explicit SequenceRun(Sequence sequence);

  /// If the wait is over, runs up to the next one. A fault is logged and ends the run.
  void Step();
  void StepIfDue(bool endOfFrame);
  void Stop() { stopped_ = true; }
  bool IsRunning() const { return !stopped_; }

 private:
  void ResumeUntilWait();

  Sequence sequence_;
  std::vector<Sequence::Handle> stack_;
  Wait wait_;
  long waitingSince_ = 0;
  bool stopped_ = false;
};

/// Resumes all running sequences, in the order they were started.
namespace Scheduler {

std::shared_ptr<SequenceRun> Add(Sequence sequence);
void Resume();
void ResumeAtEndOfFrame();

}  // namespace Scheduler
