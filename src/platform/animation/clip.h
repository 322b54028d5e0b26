#pragma once

#include "platform/base/curve.h"
#include "platform/scene/node.h"

/// A keyframe animation for an Animator. Curve times are seconds, and the clip lasts until its
/// last key or call:
///
///     Clip().Scale(star, {{0, 1}, {0.15f, 1.3f}, {0.4f, 1}}).Then("Idle")
class Clip {
 public:
  /// Gives the curve's value to `apply` in every frame.
  Clip& Drive(Curve curve, std::function<void(float)> apply);

  // Tracks on a node that has gone do nothing. X and Y are its anchored position.
  Clip& X(Ref<Node> node, Curve curve);
  Clip& Y(Ref<Node> node, Curve curve);
  Clip& Angle(Ref<Node> node, Curve curve);
  Clip& Scale(Ref<Node> node, Curve curve);
  Clip& Scale(Ref<Node> node, Curve x, Curve y);
  Clip& Alpha(Ref<Node> node, Curve curve);

  /// An animation event.
  Clip& Call(float time, Action action);

  Clip& Lasting(float seconds);
  Clip& Loop();

  /// The state that follows when the clip is over.
  Clip& Then(std::string state);

  /// Plays as fast as that float parameter of the animator says.
  Clip& SpeedFrom(std::string parameter);

  float Length() const { return length_; }

 private:
  friend class Animator;

  struct Track {
    Curve curve;
    std::function<void(float)> apply;
  };
  struct Cue {
    float time;
    Action action;
  };

  Clip& DriveNode(Ref<Node> node, Curve curve, void (*apply)(Node&, float));

  std::vector<Track> tracks_;
  std::vector<Cue> cues_;
  std::string next_;
  std::string speedParameter_;
  float length_ = 0;
  bool loops_ = false;
};
