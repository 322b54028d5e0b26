#pragma once

#include <map>

#include "platform/animation/clip.h"

/// Plays one of its named clips at a time. A clip that is over stops writing, so code may move
/// what it moved. Naming a state that does not exist logs an error.
class Animator final : public Component {
 public:
  /// Played whenever the node becomes active, unless another state was asked for.
  std::string defaultState;

  Animator& AddState(std::string name, Clip clip);

  /// Lets a trigger choose its state, for instance by a float parameter. Any other trigger plays
  /// the state of its own name.
  Animator& AddTrigger(std::string name, std::function<std::string(const Animator&)> choose);

  /// Starts the state from its beginning, and shows its first pose at once.
  void Play(const std::string& state);
  void SetTrigger(const std::string& trigger);
  void SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }
  float GetFloat(const std::string& parameter) const;

  /// The state played last, even if it is over.
  const std::string& State() const { return state_; }
  bool IsPlaying() const { return clip_ != nullptr; }

 private:
  void OnEnable() override;

  // On a live node, the default state is set only after the animator was enabled.
  void OnFirstFrame() override { OnEnable(); }
  void OnDisable() override;
  void OnAnimate() override;
  void Pose() const;

  /// Returns false when an event has moved the animator on.
  bool CallEventsUpTo(float time);

  std::map<std::string, Clip> states_;
  std::map<std::string, std::function<std::string(const Animator&)>> triggers_;
  std::map<std::string, float> floats_;
  std::string state_;
  const Clip* clip_ = nullptr;
  float time_ = 0;
  float calledUpTo_ = 0;
  int plays_ = 0;
};
