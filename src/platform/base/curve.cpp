/*
 * Finds the two keys around a time and blends them by a cubic that meets each key at its
 * precomputed slope, or by a straight line when no slopes are kept.
 */
#include "platform/base/curve.h"

#include "platform/base/math.h"

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)), slopes_(keys_.size()) {
  const auto slopeAfter = [this](size_t i) {
    const float span = keys_[i + 1].time - keys_[i].time;
    return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
  };
  // The harmonic mean is never steep enough to carry the curve past a neighbouring key.
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    const float before = slopeAfter(i - 1), after = slopeAfter(i);
    // Slopes 1 and 3 give 1.5; at a peak, a dip or an end the slope stays 0.
    if (before * after > 0) slopes_[i] = 2 * before * after / (before + after);
  }
}

Curve Curve::Linear(std::vector<Key> keys) {
  Curve curve;
  curve.keys_ = std::move(keys);
  return curve;
}

float Curve::operator()(float time) const {
  if (keys_.empty()) return 0;
  // Of keys that share a time the last is taken as `from`, so `span` is above 0.
  const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key from = keys_[next - 1], to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (slopes_.empty()) return Lerp(from.value, to.value, t);

  const float bend = t * (1 - t) * span * (slopes_[next - 1] * (1 - t) - slopes_[next] * t);
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}
