/*
 * Runs one clip at a time out of a table of named states. In each frame the clip's time moves on,
 * its tracks write their values and its due cues run; at its end the next state starts or the clip
 * is dropped. A cue may itself start a state or end this one, so CallEventsUpTo tells OnAnimate
 * when to stop touching the old clip.
 */
#include "platform/animation/animator.h"

#include "platform/time/time.h"

namespace {

/// Earlier than any event, those at time 0 included.
constexpr float kBeforeStart = -1;

}  // namespace

Animator& Animator::AddState(std::string name, Clip clip) {
  states_[std::move(name)] = std::move(clip);
  return *this;
}

Animator& Animator::AddTrigger(std::string name,
                               std::function<std::string(const Animator&)> choose) {
  triggers_[std::move(name)] = std::move(choose);
  return *this;
}

void Animator::Play(const std::string& state) {
  const auto found = states_.find(state);
  if (found == states_.end()) return Log::Error("'{}' has no state \"{}\"", node().name, state);
  state_ = state;
  clip_ = &found->second;
  time_ = 0;
  calledUpTo_ = kBeforeStart;
  // Marks a new start even when the same state is played again, which clip_ alone would not show.
  ++plays_;
  if (IsEnabled()) Pose();
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto found = triggers_.find(trigger);
  Play(found == triggers_.end() ? trigger : found->second(*this));
}

float Animator::GetFloat(const std::string& parameter) const {
  const auto found = floats_.find(parameter);
  // A clip whose speed parameter was never set gets 0 and so stands still.
  return found == floats_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
  if (state_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::OnDisable() {
  if (node().IsActiveInScene()) return;  // Only switched off: it goes on from here later.
  state_.clear();
  clip_ = nullptr;
}

void Animator::OnAnimate() {
  if (!clip_) return;
  const Clip& clip = *clip_;
  time_ += Time::Delta() * (clip.speedParameter_.empty() ? 1 : GetFloat(clip.speedParameter_));
  if (clip.loops_ && clip.length_ > 0 && time_ >= clip.length_) {
    // The lap's last cues run before the time wraps. With a length of 1 and a time of 1.25, cues
    // up to 1 run, the time becomes 0.25, and cues from 0 to 0.25 follow below.
    if (!CallEventsUpTo(clip.length_)) return;
    time_ = std::fmod(time_, clip.length_);
    calledUpTo_ = kBeforeStart;
  }
  Pose();
  if (!CallEventsUpTo(time_) || clip.loops_ || time_ < clip.length_) return;
  clip_ = nullptr;
  if (!clip.next_.empty()) Play(clip.next_);
}

void Animator::Pose() const {
  for (const Clip::Track& track : clip_->tracks_) track.apply(track.curve(time_));
}

bool Animator::CallEventsUpTo(float time) {
  const int play = plays_;
  // Takes cues after `from` up to and including `time`, so one exactly on a frame's time runs
  // once.
  const float from = std::exchange(calledUpTo_, time);
  if (!clip_) return false;
  for (const Clip::Cue& cue : clip_->cues_) {
    if (cue.time > from && cue.time <= time) cue.action();
    if (plays_ != play || !clip_) return false;
  }
  return true;
}
