/*
 * Keeps a model as convex parts and paints them as flat shapes in the camera's plane. The building
 * methods append parts and return the solid, so calls can be chained. Paint takes the parts
 * through one transform into view space, and PaintFace drops the faces that look away and shades
 * the others. Nothing compares depths while drawing, so the order of painting alone decides what
 * covers what.
 */
#include "games/arcade/farm/solid.h"

#include "kit/widgets/palette.h"
#include "platform/render/camera.h"

namespace Farm {
namespace {

constexpr Vec3 kTowardsLight{-0.3f, 0.9f, -0.3f};
constexpr float kDeepestShade = 0.3f;

Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

Solid& Solid::Prism(Vec3 center, const std::vector<Vec2>& outline, float depth, Color color) {
  // The first two faces are the ends, filled corner by corner, and each edge of the outline then
  // adds a side. Five corners give seven faces.
  Part part{center, color, std::vector<Face>(2)};
  const float half = depth / 2;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    part.faces[0].emplace_back(a, -half);
    part.faces[1].emplace_back(a, half);
    part.faces.push_back({{a, -half}, {b, -half}, {b, half}, {a, half}});
  }
  parts_.push_back(std::move(part));
  return *this;
}

Solid& Solid::Box(Vec3 center, Vec3 size, Color color) {
  const Vec2 half = size.xy() / 2;
  return Prism(center, {-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z, color);
}

Solid& Solid::Ball(Vec3 center, float radius, Color color) {
  parts_.push_back({center, color, {}, radius});
  return *this;
}

Solid& Solid::Plate(Vec3 center, float radius, Color color) {
  constexpr int kCorners = 24;
  constexpr float kLift = 0.001f;  // Tells its upper side from the lower.
  Face rim;
  for (int i = 0; i < kCorners; ++i) {
    const Vec2 point = Vec2::FromAngle(360 * Fraction(i, kCorners)) * radius;
    rim.emplace_back(point.x, kLift, point.y);
  }
  parts_.push_back({center, color, {rim}});
  return *this;
}

void Solid::Paint(const Painter& painter) const {
  const Node& eye = Camera::Current()->node();
  const Painter view = painter.InWorld().Within(eye.ToWorld());
  // Read from right to left: from the model to the world, then relative to the eye, then with the
  // eye's rotation undone.
  const Affine toView =
      eye.WorldRotation().Unrotation() * Affine{.origin = -eye.Position()} * node().ToWorld();

  std::vector<const Part*> sorted;
  for (const Part& part : parts_) sorted.push_back(&part);
  if (!keepsOrder) {
    // View z grows away from the camera, so the negative puts the farthest centre first. Parts at
    // equal depth stay in the order in which they were added.
    std::ranges::stable_sort(sorted, {}, [&](const Part* p) { return -toView.Point(p->center).z; });
  }
  for (const Part* part : sorted) {
    // A ball looks like a disc from every side. Its radius grows with the node's scale, so 0.24
    // becomes 0.3 at a scale of 1.25. Parts with faces have a radius of 0 here.
    view.Disc(toView.Point(part->center).xy(), part->radius * toView.x.Length(), part->color);
    for (const Face& face : part->faces) PaintFace(view, toView, *part, face);
  }
}

void Solid::PaintFace(const Painter& view, const Affine& toView, const Part& part,
                      const Face& face) const {
  Vec3 normal = Cross(face[1] - face[0], face[2] - face[0]).Normalized();
  // Outlines may run either way round, as the mirrored roof halves do, so the normal is turned to
  // point away from the part's centre. This needs the centre to lie behind each face, and is why a
  // plate is lifted slightly above its own.
  if (Dot(normal, face[0]) < 0) normal = -normal;
  // The visible faces of a convex part never cover one another, so they need no sorting.
  if (toView.Direction(normal).z >= 0) return;

  std::vector<Vec2> corners;
  for (const Vec3 corner : face) corners.push_back(toView.Point(part.center + corner).xy());
  // A level top gets 0.9, the most that is subtracted below, and keeps its colour. A side towards
  // -z gets 0.3 and goes 0.3 * 0.6 = 0.18 of the way to ink; one towards +x gets -0.3 and goes
  // 0.36.
  const float light = Dot(node().WorldRotation().Direction(normal), kTowardsLight);
  const Color shade = Palette::kInk.WithAlpha(part.color.a);
  view.ConvexPolygon(corners, Lerp(part.color, shade, kDeepestShade * (kTowardsLight.y - light)));
}

}  // namespace Farm
