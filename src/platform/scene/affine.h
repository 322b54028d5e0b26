#pragma once

#include <optional>

#include "platform/base/math.h"

/// A space seen from another one: where its three axes point and where its origin lies.
struct Affine {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  Vec3 origin;

  /// Turns about z, then about x, then about y.
  static Affine Rotation(Vec3 degrees);

  /// Scales, turns and moves within the plane.
  static Affine Flat(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  constexpr Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
  }

  /// The point of the inner z = 0 plane that is seen at `point` when looking along the outer z.
  /// There is none when the plane is seen edge-on.
  std::optional<Vec2> Unproject(Vec2 point) const;

  /// The box around a rectangle of the inner z = 0 plane.
  Rect Bounds(const Rect& rect) const;

  // For pure rotations only.
  Affine Unrotation() const;
  Vec3 Angles() const;
};
