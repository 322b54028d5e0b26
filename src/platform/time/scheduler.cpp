#include "platform/time/scheduler.h"

#include "platform/base/log.h"
#include "platform/time/time.h"

namespace {

/// Frame times are floats: without this, a wait of a whole number of frames could last one more.
constexpr double kTolerance = 1e-5;

std::vector<std::shared_ptr<SequenceRun>> runs;

void ResumeDue(bool endOfFrame) {
  // By index, because a step may start more sequences.
  for (size_t i = 0; i < runs.size(); ++i) runs[i]->StepIfDue(endOfFrame);
}

}  // namespace

Wait Seconds(float seconds) {
  return Until([end = Time::Now() + seconds - kTolerance] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
  return Until([end = Time::RealNow() + seconds - kTolerance] { return Time::RealNow() >= end; });
}

bool SequenceHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void SequenceHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}

SequenceRun::SequenceRun(Sequence sequence)
    : sequence_(std::move(sequence)), stack_{sequence_.handle_} {}

void SequenceRun::Step() {
  try {
    if (!wait_.isOver || wait_.isOver()) ResumeUntilWait();
  } catch (const std::exception& fault) {
    Log::Error("{}", fault.what());
    Stop();
  }
}

// Control comes back here whenever an inner sequence begins or ends, so a run that was stopped
// from inside never continues in the outer one.
void SequenceRun::ResumeUntilWait() {
  while (!stopped_) {
    const Sequence::Handle current = stack_.back();
    current.resume();
    auto& promise = current.promise();
    if (promise.fault) std::rethrow_exception(promise.fault);

    if (current.done()) {
      stack_.pop_back();
      if (stack_.empty()) Stop();
    } else if (promise.inner) {
      stack_.push_back(std::exchange(promise.inner, {}));
    } else {
      wait_ = std::move(promise.wait);
      waitingSince_ = Time::Frame();
      return;
    }
  }
}

void SequenceRun::StepIfDue(bool endOfFrame) {
  if (stopped_ || wait_.atEndOfFrame != endOfFrame) return;
  if (!endOfFrame && waitingSince_ == Time::Frame()) return;
  Step();
}

namespace Scheduler {

std::shared_ptr<SequenceRun> Add(Sequence sequence) {
  return runs.emplace_back(std::make_shared<SequenceRun>(std::move(sequence)));
}

void Resume() { ResumeDue(false); }

void ResumeAtEndOfFrame() {
  ResumeDue(true);
  std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace Scheduler
