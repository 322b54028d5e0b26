#pragma once

#include "platform/render/graphic.h"

namespace Farm {

/// A toy-like model of convex blocks and balls, lit from above and drawn from far to near.
class Solid final : public Graphic {
 public:
  /// An outline in the x-y plane, pulled out along z to `depth`.
  Solid& Prism(Vec3 center, const std::vector<Vec2>& outline, float depth, Color color);
  Solid& Box(Vec3 center, Vec3 size, Color color);
  Solid& Ball(Vec3 center, float radius, Color color);

  /// A flat round plate that lies level.
  Solid& Plate(Vec3 center, float radius, Color color);

  /// Draws the parts as they were added, for those that lie on one another like paint.
  bool keepsOrder = false;

  void Paint(const Painter& painter) const override;

 private:
  using Face = std::vector<Vec3>;

  struct Part {
    Vec3 center;
    Color color;
    std::vector<Face> faces;  // Measured from the centre. A ball has none.
    float radius = 0;
  };

  void PaintFace(const Painter& view, const Affine& toView, const Part& part,
                 const Face& face) const;

  std::vector<Part> parts_;
};

}  // namespace Farm
