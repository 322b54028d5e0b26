/*
 * Builds coordinate frames from Euler angles or a flat transform and reads points, bounds and
 * angles back out of them, with the building and the reading sharing one YXZ order.
 */
#include "platform/scene/affine.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

Affine Affine::Rotation(Vec3 degrees) {
  if (degrees.x == 0 && degrees.y == 0) return Flat({}, degrees.z);
  const glm::mat4 m =
      glm::eulerAngleYXZ(Radians(degrees.y), Radians(degrees.x), Radians(degrees.z));
  // glm matrices are indexed by column, so m[i] is where the i-th axis points after the turn.
  const auto axis = [&m](int i) { return Vec3{m[i].x, m[i].y, m[i].z}; };
  return {axis(0), axis(1), axis(2)};
}

Affine Affine::Flat(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = Vec2::FromAngle(degrees);
  return {.x = right * scale.x, .y = right.Perpendicular() * scale.y, .origin = position};
}

// Solves offset = u * x + v * y by Cramer's rule, ignoring depth. With x = (2, 0), y = (0, 4) and
// origin (1, 1), the point (5, 9) has offset (4, 8) and area 8, which gives (16, 16) / 8 = (2, 2).
std::optional<Vec2> Affine::Unproject(Vec2 point) const {
  const float area = Cross(x.xy(), y.xy());
  if (area == 0) return std::nullopt;
  const Vec2 offset = point - origin.xy();
  return Vec2{Cross(offset, y.xy()), Cross(x.xy(), offset)} / area;
}

Rect Affine::Bounds(const Rect& rect) const {
  // A turn can make any corner the outermost one, so all four are taken in.
  const auto corner = [&](float u, float v) { return Point(rect.At({u, v})).xy(); };
  const Rect first{corner(0, 0), corner(0, 0)};
  return first.Including(corner(1, 0)).Including(corner(0, 1)).Including(corner(1, 1));
}

// The transpose undoes a rotation because its axes are perpendicular and of unit length; with
// scale in them it would not.
Affine Affine::Unrotation() const { return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}; }

Vec3 Affine::Angles() const {
  const auto column = [](Vec3 axis) { return glm::vec3(axis.x, axis.y, axis.z); };
  Vec3 radians;
  glm::extractEulerAngleYXZ(glm::mat4(glm::mat3(column(x), column(y), column(z))), radians.y,
                            radians.x, radians.z);
  return radians * Degrees(1);
}
