#pragma once

#include <algorithm>

/// An amount of each of the four resources: a balance, a reward or a price.
struct V4 {
  float x = 0, y = 0, z = 0, w = 0;

  /// An amount as it is shown, cut to a whole number. Every index but 0, 1 and 2 gives `w`.
  constexpr int operator[](int kind) const {
    constexpr float kLargestInt = 2147483520.f;  // The last float that an int holds.
    const float amount = kind == 0 ? x : kind == 1 ? y : kind == 2 ? z : w;
    return static_cast<int>(std::clamp(amount, -kLargestInt, kLargestInt));
  }

  constexpr float Sum() const { return x + y + z + w; }

  /// Whether there is enough of every kind to pay `price`.
  constexpr bool Covers(V4 price) const {
    return price.x <= x && price.y <= y && price.z <= z && price.w <= w;
  }

  constexpr V4 operator+(V4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  constexpr V4 operator-(V4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
  constexpr V4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr V4& operator+=(V4 v) { return *this = *this + v; }
  constexpr V4& operator-=(V4 v) { return *this = *this - v; }
  constexpr bool operator==(const V4&) const = default;
};
