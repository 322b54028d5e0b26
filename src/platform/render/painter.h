#pragma once

#include <span>

#include "platform/base/color.h"
#include "platform/render/gpu.h"
#include "platform/render/sprite.h"
#include "platform/scene/affine.h"

enum class Blend {
  Normal,
  Additive,
  Silhouette,  ///< Only the picture's outline is kept; the colour fills it.
};

/// Draws shapes given in a graphic's local space, all with smooth edges.
class Painter {
 public:
  Painter(const Affine& worldToScreen, const Affine& localToWorld, Color tint, Blend blend);

  /// The same painter for a space inside this one.
  Painter Within(const Affine& space) const;

  /// The same painter for points given in world space.
  Painter InWorld() const { return {worldToScreen_, {}, tint_, blend_}; }

  /// The same painter with another tint, just as faded as this one.
  Painter Tinted(Color tint) const;

  /// The same painter, told that nothing shows outside this rectangle of the target, such as the
  /// box around a mask. Pictures are cut to it, so what would not show costs no fill.
  Painter ClippedTo(const Rect& onTarget) const;

  /// How opaque the tint is: the graphic's own colour, as faded as its node.
  float Alpha() const { return tint_.a; }

  /// How many screen pixels one local unit covers.
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  void Picture(const Sprite& sprite, const Rect& rect, Color color = kWhite) const;

  /// With a `border`, only a band of that width is drawn; it is no wider than the radius.
  void RoundedBox(const Rect& rect, float radius, Color color = kWhite, float border = 0) const;
  void Disc(Vec2 center, float radius, Color color = kWhite) const;

  /// A line with round joins and caps.
  void Line(std::span<const Vec2> points, float width, Color color = kWhite) const;
  void ConvexPolygon(std::span<const Vec2> corners, Color color = kWhite) const;

 private:
  /// A vertex of an untextured shape: `offset` leads from `center` to the vertex itself.
  Gpu::Vertex ShapeVertex(Vec2 center, Vec2 offset, Vec2 edge, Color color) const;
  void Cap(Vec2 center, Vec2 outwards, float radius, Color color) const;
  Color Paint(Color color) const;

  Affine worldToScreen_;
  Affine toScreen_;
  Color tint_;
  Blend blend_;
  float pixelsPerUnit_;
  Rect clip_{{-INFINITY, -INFINITY}, {INFINITY, INFINITY}};
};
