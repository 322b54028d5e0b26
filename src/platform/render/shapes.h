#pragma once

#include "platform/render/image.h"

/// Fills its node's rectangle, with round corners.
class RoundedBox final : public Graphic {
 public:
  /// A radius that makes a disc of a square and a pill of any other rectangle.
  static constexpr float kRound = 1e6f;

  explicit RoundedBox(Color fillColor = kWhite, float radius = 0) : radius(radius) {
    color = fillColor;
  }

  float radius;
  float border = 0;  ///< When above 0, only an outline of this width is drawn.
  Image::Fill fill = Image::Fill::FromLeft;
  float fillAmount = 1;

  void Paint(const Painter& painter) const override {
    const Rect whole = LocalBounds(), share = FilledShare(fill, fillAmount);
    painter.RoundedBox({whole.At(share.min), whole.At(share.max)}, radius, kWhite, border);
  }
};

/// A line with round joins and caps through points of its node's local space.
class LineRenderer final : public Graphic {
 public:
  explicit LineRenderer(Color lineColor = kWhite, float width = 0.1f) : width(width) {
    color = lineColor;
  }

  std::vector<Vec2> points;
  float width;
  float widthMultiplier = 1;

  void Paint(const Painter& painter) const override {
    painter.Line(points, width * widthMultiplier);
  }
};

/// A filled convex polygon in its node's local space.
class Polygon final : public Graphic {
 public:
  explicit Polygon(std::vector<Vec2> corners = {}, Color fillColor = kWhite)
      : corners(std::move(corners)) {
    color = fillColor;
  }

  std::vector<Vec2> corners;

  void Paint(const Painter& painter) const override { painter.ConvexPolygon(corners); }
};
