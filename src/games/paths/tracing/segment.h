#pragma once

#include "games/paths/tracing/strokes.h"
#include "platform/input/listeners.h"
#include "platform/render/graphic.h"

namespace Tracing {

/// A short piece of a thick line. Neighbours overlap, so the form says which of them is hit.
class SegmentImage final : public Graphic {
 public:
  SegmentImage(Polyline points, float width) : points(std::move(points)), width(width) {
    takesHits = true;
  }

  Polyline points;
  float width;

  // In the form's space.
  Vec2 Start() const { return node().LocalPosition().xy() + points.front(); }
  Vec2 End() const { return node().LocalPosition().xy() + points.back(); }

  void Paint(const Painter& painter) const override;
  bool Contains(Vec2 local) const override;
};

/// One step of a form, painted when the pointer enters it.
class Segment final : public Component, public PointerListener {
 public:
  Ref<SegmentImage> image;
  int index = 0;
  bool painted = false;
  bool HandJump = false;  ///< It ends a stroke, and the next one begins elsewhere.
  bool blocked = true;

  void Init(int place);
  void SetColor(Color color) { image->color = color; }

 private:
  void OnPointerEnter() override;
};

}  // namespace Tracing
