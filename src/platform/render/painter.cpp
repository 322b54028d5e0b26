#include "platform/render/painter.h"

#include "platform/render/texture.h"

namespace {

/// An inner edge so far in that the shape has no hole.
constexpr float kSolid = -1;

/// The cosine of the sharpest turn that a line takes without a disc at the joint.
constexpr float kGentleTurn = 0.9f;

float MeanScale(const Affine& space) {
  return std::sqrt(std::abs(Cross(space.x.xy(), space.y.xy())));
}

/// How far the edge of a band lies from a corner, in widths, for the band to keep its width.
Vec2 Miter(Vec2 normalBefore, Vec2 normalAfter) {
  constexpr float kBluntest = 0.1f;
  return (normalBefore + normalAfter) / std::max(1 + Dot(normalBefore, normalAfter), kBluntest);
}

/// The share of a rectangle that is seen within `seen`, when it lies upright on the screen.
Rect ShareWithin(const Affine& toScreen, const Rect& rect, const Rect& seen) {
  Rect share{{0, 0}, {1, 1}};
  if (std::abs(toScreen.x.y) > 1e-6f || std::abs(toScreen.y.x) > 1e-6f) return share;
  const Vec2 from = toScreen.Point(rect.min).xy(), to = toScreen.Point(rect.max).xy();
  for (float Vec2::* axis : {&Vec2::x, &Vec2::y}) {
    const float length = to.*axis - from.*axis;  // Negative where the picture is flipped.
    if (length == 0) continue;
    const float a = (seen.min.*axis - from.*axis) / length,
                b = (seen.max.*axis - from.*axis) / length;
    share.min.*axis = std::max(std::min(a, b), 0.f);
    share.max.*axis = std::min(std::max(a, b), 1.f);
  }
  return share;
}

}  // namespace

Painter::Painter(const Affine& worldToScreen, const Affine& localToWorld, Color tint, Blend blend)
    : worldToScreen_(worldToScreen),
      toScreen_(worldToScreen * localToWorld),
      tint_(tint),
      blend_(blend),
      pixelsPerUnit_(MeanScale(toScreen_)) {}

Painter Painter::Within(const Affine& space) const {
  Painter inner = *this;
  inner.toScreen_ = toScreen_ * space;
  inner.pixelsPerUnit_ = MeanScale(inner.toScreen_);
  return inner;
}

Painter Painter::Tinted(Color tint) const {
  Painter other = *this;
  other.tint_ = tint.WithAlpha(tint.a * tint_.a);
  return other;
}

Color Painter::Paint(Color color) const {
  const Color c = color * tint_;
  const float alpha = Clamp01(c.a);
  return {c.r * alpha, c.g * alpha, c.b * alpha, blend_ == Blend::Additive ? 0 : alpha};
}

Painter Painter::ClippedTo(const Rect& onTarget) const {
  Painter clipped = *this;
  clipped.clip_ = clip_.Intersection(onTarget);
  return clipped;
}

void Painter::Picture(const Sprite& sprite, const Rect& rect, Color color) const {
  if (!sprite || color.a <= 0) return;
  // Only the part of the picture that holds anything is drawn, and a filtered pixel reaches a
  // little way beyond it.
  constexpr float kFilterReach = 3;  // In pixels of the target.
  const Rect &held = sprite.texture->held, &uv = sprite.uv;
  if (!(held.Width() > 0 && held.Height() > 0)) return;  // It holds nothing.
  const Rect ownContent{(held.min - uv.min) / uv.Size(), (held.max - uv.min) / uv.Size()};
  const Rect around = toScreen_.Bounds({rect.At(ownContent.min), rect.At(ownContent.max)});
  const Rect seen =
      clip_.Intersection({{}, Gpu::TargetSize()}).Intersection(around.Grown(kFilterReach));
  if (!toScreen_.Bounds(rect).Overlaps(seen)) return;

  const Rect kept = ShareWithin(toScreen_, rect, seen);
  const auto corner = [&](float u, float v) {
    const Vec2 share = kept.At({u, v});
    return Gpu::Vertex{toScreen_.Point(rect.At(share)).xy(), sprite.uv.At(share),
                       Vec2(blend_ == Blend::Silhouette, 0), Paint(color)};
  };
  Gpu::AddQuad(sprite.texture.get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

Gpu::Vertex Painter::ShapeVertex(Vec2 center, Vec2 offset, Vec2 edge, Color color) const {
  return {toScreen_.Point(center + offset).xy(),
          offset * pixelsPerUnit_,
          {edge.x * pixelsPerUnit_, edge.y < 0 ? kSolid : edge.y * pixelsPerUnit_},
          Paint(color)};
}

// Nine patches around the rectangle of the corners' centres.
void Painter::RoundedBox(const Rect& rect, float radius, Color color, float border) const {
  if (pixelsPerUnit_ <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
  const float pixel = 1 / pixelsPerUnit_;
  radius = std::min({std::max({radius, border, pixel / 2}), rect.Width() / 2, rect.Height() / 2});
  const Rect core = rect.Grown(-radius);
  const Vec2 edge{radius, border > 0 ? std::max(radius - border, 0.f) : kSolid};
  const std::array offsets{-radius - pixel, 0.f, 0.f, radius + pixel};
  const auto vertex = [&](int i, int j) {
    const int right = i / 2, top = j / 2;  // The corner whose centre the vertex is offset from.
    return ShapeVertex(core.At(Vec2(right, top)), {offsets[i], offsets[j]}, edge, color);
  };
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (border > 0 && i == 1 && j == 1) continue;
      Gpu::AddQuad(nullptr,
                   {vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1)});
    }
  }
}

void Painter::Disc(Vec2 center, float radius, Color color) const {
  if (pixelsPerUnit_ <= 0 || radius <= 0) return;
  Cap(center, {1, 0}, radius, color);
  Cap(center, {-1, 0}, radius, color);
}

void Painter::Cap(Vec2 center, Vec2 outwards, float radius, Color color) const {
  const Vec2 out = outwards * (radius + 1 / pixelsPerUnit_), side = out.Perpendicular();
  const auto vertex = [&](Vec2 offset) {
    return ShapeVertex(center, offset, {radius, kSolid}, color);
  };
  Gpu::AddQuad(nullptr, {vertex(side), vertex(-side), vertex(out - side), vertex(out + side)});
}

// Gentle turns share their vertices, so a translucent curve shows no seams.
void Painter::Line(std::span<const Vec2> given, float width, Color color) const {
  std::vector<Vec2> points(given.begin(), given.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.empty() || width <= 0 || pixelsPerUnit_ <= 0) return;
  const float radius = width / 2, reach = radius + 1 / pixelsPerUnit_;
  if (points.size() == 1) return Disc(points[0], radius, color);

  const int segments = static_cast<int>(points.size()) - 1;
  const auto heading = [&](int i) { return (points[i + 1] - points[i]).Normalized(); };
  const auto gentle = [&](int i, int other) {
    return other >= 0 && other < segments && Dot(heading(i), heading(other)) > kGentleTurn;
  };
  const auto side = [&](int i, int other) {
    return Miter(heading(i), heading(gentle(i, other) ? other : i)).Perpendicular() * reach;
  };
  const auto vertex = [&](int i, Vec2 offset, float across) {
    Gpu::Vertex made = ShapeVertex(points[i], offset * across, {radius, kSolid}, color);
    made.uv = {0, across * reach * pixelsPerUnit_};
    return made;
  };

  Cap(points[0], -heading(0), radius, color);
  for (int i = 0; i < segments; ++i) {
    const Vec2 from = side(i, i - 1), to = side(i, i + 1);
    Gpu::AddQuad(nullptr, {vertex(i, from, 1), vertex(i, from, -1), vertex(i + 1, to, -1),
                           vertex(i + 1, to, 1)});
    if (!gentle(i, i + 1)) Cap(points[i + 1], heading(i), radius, color);
  }
}

// A fan from the middle. Each blade measures the distance to its own edge, which smooths it.
void Painter::ConvexPolygon(std::span<const Vec2> corners, Color color) const {
  const size_t count = corners.size();
  if (count < 3 || pixelsPerUnit_ <= 0) return;
  Vec2 middle;
  for (const Vec2 corner : corners) middle += corner / count;

  const auto outwards = [&](size_t i) {
    const Vec2 from = corners[i % count];
    const Vec2 normal = (corners[(i + 1) % count] - from).Perpendicular().Normalized();
    return Dot(normal, from - middle) < 0 ? -normal : normal;
  };
  const auto grown = [&](size_t i) {
    return corners[i % count] + Miter(outwards(i + count - 1), outwards(i)) / pixelsPerUnit_;
  };
  for (size_t i = 0; i < count; ++i) {
    const Vec2 edge{Dot(corners[i] - middle, outwards(i)), kSolid};
    const auto vertex = [&](Vec2 point) {
      Gpu::Vertex made = ShapeVertex(point, {}, edge, color);
      made.uv = {Dot(point - middle, outwards(i)) * pixelsPerUnit_, 0};
      return made;
    };
    Gpu::AddQuad(nullptr, {vertex(middle), vertex(middle), vertex(grown(i)), vertex(grown(i + 1))});
  }
}
