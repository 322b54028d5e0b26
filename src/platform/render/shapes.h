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

  /// When above 0, opaque graphics drawn above cover all of the box but a band this wide along its
  /// edge, as a frame's sheet covers the frame. While the box is not faded, only that band is
  /// drawn: a software driver pays for every pixel, even for one that is painted over.
  float coveredBeyond = 0;

  void Paint(const Painter& painter) const override {
    const Rect whole = LocalBounds(), share = FilledShare(fill, fillAmount);
    const Rect shown{whole.At(share.min), whole.At(share.max)};
    painter.RoundedBox(shown, radius, kWhite, border > 0 ? border : Band(painter, shown));
  }

 private:
  /// The width of the band that must be drawn, or 0 for all of the box.
  float Band(const Painter& painter, const Rect& shown) const {
    const bool faded = painter.Alpha() < color.a;  // What covers it is faded as much.
    if (coveredBeyond <= 0 || faded || fillAmount < 1 || painter.PixelsPerUnit() <= 0) return 0;
    // Two pixels more, so that the smooth inner edge lies wholly beneath the cover's own.
    const float band = coveredBeyond + 2 / painter.PixelsPerUnit();
    const float corner = std::min({radius, shown.Width() / 2, shown.Height() / 2});
    return band < corner ? band : 0;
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
