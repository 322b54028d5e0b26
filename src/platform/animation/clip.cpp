/*
 * Builds a clip by chained calls that store tracks, cues and settings; nothing moves until an
 * Animator plays it. The node shorthands all pass through DriveNode to Drive, which adds a track
 * and stretches the length to fit it.
 */
#include "platform/animation/clip.h"

Clip& Clip::Drive(Curve curve, std::function<void(float)> apply) {
  // Must come before the curve is moved away.
  Lasting(curve.EndTime());
  tracks_.push_back({std::move(curve), std::move(apply)});
  return *this;
}

Clip& Clip::DriveNode(Ref<Node> node, Curve curve, void (*apply)(Node&, float)) {
  return Drive(std::move(curve), [node, apply](float value) {
    // Checked at each call, as the node may go while the clip lives.
    if (node) apply(*node, value);
  });
}

Clip& Clip::X(Ref<Node> node, Curve curve) {
  return DriveNode(node, std::move(curve), [](Node& moved, float x) {
    // Reads the other axes back, so that X and Y tracks can move one node together.
    moved.SetAnchoredPosition({x, moved.AnchoredPosition().y, moved.AnchoredPosition().z});
  });
}

Clip& Clip::Y(Ref<Node> node, Curve curve) {
  return DriveNode(node, std::move(curve), [](Node& moved, float y) {
    moved.SetAnchoredPosition({moved.AnchoredPosition().x, y, moved.AnchoredPosition().z});
  });
}

Clip& Clip::Angle(Ref<Node> node, Curve curve) {
  return DriveNode(node, std::move(curve), [](Node& turned, float a) { turned.SetAngle(a); });
}

Clip& Clip::Scale(Ref<Node> node, Curve curve) {
  return DriveNode(node, std::move(curve), [](Node& scaled, float s) { scaled.SetLocalScale(s); });
}

Clip& Clip::Scale(Ref<Node> node, Curve x, Curve y) {
  DriveNode(node, std::move(x),
            [](Node& scaled, float s) { scaled.SetLocalScale({s, scaled.LocalScale().y, 1}); });
  return DriveNode(node, std::move(y), [](Node& scaled, float s) {
    scaled.SetLocalScale({scaled.LocalScale().x, s, 1});
  });
}

Clip& Clip::Alpha(Ref<Node> node, Curve curve) {
  return DriveNode(node, std::move(curve), [](Node& faded, float alpha) { faded.alpha = alpha; });
}

Clip& Clip::Call(float time, Action action) {
  // Keeps cues in time order; those with equal times run in the order they were added.
  cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(action)});
  return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
  // Only lengthens: on a clip of 0.4 seconds, 0.2 changes nothing and 1 adds 0.6.
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::Loop() {
  loops_ = true;
  return *this;
}

Clip& Clip::Then(std::string state) {
  next_ = std::move(state);
  return *this;
}

Clip& Clip::SpeedFrom(std::string parameter) {
  speedParameter_ = std::move(parameter);
  return *this;
}
