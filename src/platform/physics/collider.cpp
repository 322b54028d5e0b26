/*
 * Turns colliders into convex pieces for the physics and answers pointer hits. The flat shapes
 * share Collider::DepthAt, which takes the pixel back into local space and asks the virtual
 * Contains; BoxCollider3D replaces it with a test of its six faces.
 */
#include "platform/physics/collider.h"

namespace {

ConvexShape Box(Vec2 size) {
  const Vec2 half = size / 2;
  return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

}  // namespace

std::vector<ConvexShape> BoxCollider::Shapes() const { return {Box(size)}; }

std::vector<ConvexShape> CapsuleCollider::Shapes() const {
  constexpr float kWaist = 0.96f;  // A little narrower than the ends, so its corners never snag.
  const float radius = size.x / 2, reach = size.y / 2 - radius;
  // A capsule no taller than wide is just a circle. At size {1, 2}, radius and reach are both 0.5:
  // circles at y = -0.5 and 0.5, and a box of 0.96 by 1 between them.
  if (reach <= 0) return {{{Vec2{}}, radius}};
  return {{{{0, -reach}}, radius}, {{{0, reach}}, radius}, Box({size.x * kWaist, 2 * reach})};
}

std::optional<float> Collider::DepthAt(const Affine& localToScreen, Vec2 pixel) const {
  const std::optional<Vec2> local = localToScreen.Unproject(pixel);
  if (!local || !Contains(*local - offset)) return std::nullopt;
  return localToScreen.Point(*local).z;
}

bool CapsuleCollider::Contains(Vec2 point) const {
  const float radius = size.x / 2, reach = std::max(size.y / 2 - radius, 0.f);
  return Distance(point, Vec2{0, std::clamp(point.y, -reach, reach)}) <= radius;
}

bool PolygonCollider::Contains(Vec2 point) const {
  bool inside = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    // Only an edge with one end above the point's height can cross a ray to the right; skipping
    // the others also keeps the division below from meeting zero. An odd number of crossings means
    // inside.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

std::optional<float> BoxCollider3D::DepthAt(const Affine& localToScreen, Vec2 pixel) const {
  const std::array<Vec3, 3> halves{{{size.x / 2, 0, 0}, {0, size.y / 2, 0}, {0, 0, size.z / 2}}};
  std::optional<float> nearest;
  for (size_t axis = 0; axis < halves.size(); ++axis) {
    for (const float side : {-1.f, 1.f}) {
      // The other two half edges span the face, so its own coordinates run from -1 to 1 whatever
      // the box's size.
      const Affine face = localToScreen * Affine{.x = halves[(axis + 1) % 3],
                                                 .y = halves[(axis + 2) % 3],
                                                 .origin = center + halves[axis] * side};
      const std::optional<Vec2> at = face.Unproject(pixel);
      if (!at || std::abs(at->x) > 1 || std::abs(at->y) > 1) continue;
      nearest = std::min(face.Point(*at).z, nearest.value_or(INFINITY));
    }
  }
  return nearest;
}
