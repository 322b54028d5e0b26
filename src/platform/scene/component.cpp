/*
 * Drives one component from creation to retirement and ties its sequences to that span. Node
 * changes and SetEnabled both end in Refresh, which compares the wanted state with the recorded
 * flags and runs the hooks for the difference. Retire closes the component for good, after which
 * Refresh and StartSequence do nothing.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/node.h"
#include "platform/time/scheduler.h"

namespace {

Sequence Delayed(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::~Component() { StopAllSequences(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before a node adopts the component only the flag is kept; the refresh on adoption acts on it.
  if (node_) Refresh();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  // Only the node's activity counts here, so a disabled component can still start a sequence.
  if (retired_ || !node_->IsActiveInScene()) return {};
  std::erase_if(sequences_, [](const SequenceHandle& old) { return !old.IsRunning(); });
  const auto run = Scheduler::Add(std::move(sequence));
  // Listed before its first step, so that a step which deactivates the node finds it among those
  // to stop.
  sequences_.emplace_back(run);
  run->Step();
  return SequenceHandle(run);
}

void Component::StopAllSequences() {
  for (const SequenceHandle& sequence : sequences_) sequence.Stop();
  sequences_.clear();
}

SequenceHandle Component::CallAfter(float seconds, Action action) {
  return StartSequence(Delayed(seconds, std::move(action)));
}

void Component::Refresh() {
  if (retired_) return;
  if (!node_->IsActiveInScene()) {
    StopAllSequences();
  } else if (!created_ && !IsDoomed()) {
    // Set before the hook runs, since OnCreate may change the state and come back here; a second
    // pass must not create the component again.
    created_ = true;
    Lifecycle::Admit(*this);
    Guarded([this] { OnCreate(); });
  }

  // Asked again, because the creation hook may have changed the answer.
  const bool active = created_ && enabled_ && node_->IsActiveInScene();
  // A nested refresh from within OnCreate may already have made the change, and then nothing is
  // left to announce.
  if (active == active_) return;
  active_ = active;
  Guarded([this] { active_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  // The flag is raised first, so a hook below that leads back here cannot run the last hooks
  // twice. OnDisable runs only if the component was active, OnDestroy only if it was created.
  if (std::exchange(retired_, true)) return;
  StopAllSequences();
  if (std::exchange(active_, false)) Guarded([this] { OnDisable(); });
  if (created_) Guarded([this] { OnDestroy(); });
}

bool Component::IsDoomed() const { return doomed_ || node_->IsDoomed(); }

void Destroy(Component& component) { Lifecycle::Doom(component); }
