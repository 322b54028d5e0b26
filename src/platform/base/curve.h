#pragma once

#include <initializer_list>
#include <vector>

/// A value over time, given by keys in rising order. It holds its first and last value outside
/// them. Between keys it is smooth and never swings past a key: an overshoot is a key of its own.
class Curve {
 public:
  struct Key {
    float time, value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  explicit Curve(std::vector<Key> keys);

  /// Joins the keys with straight lines.
  static Curve Linear(std::vector<Key> keys);
  static Curve Constant(float value) { return {{0, value}}; }
  static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }

  /// From 0 to 1 with a small overshoot: how things arrive.
  static Curve Overshoot() { return {{0, 0}, {0.65f, 1.12f}, {1, 1}}; }

  float operator()(float time) const;
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Key> keys_;
  std::vector<float> slopes_;  // Empty for a linear curve.
};
