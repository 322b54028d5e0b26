#pragma once

#include "platform/render/painter.h"
#include "platform/scene/node.h"

class Mask;

/// A component that has a say in drawing.
class Visual : public Component {
 public:
  enum class Role { Graphic, SortingGroup, Mask, Canvas };
  explicit Visual(Role role) : role(role) {}

  const Role role;
};

/// Anything that is drawn, in the world or on a canvas alike.
///
/// In the world, graphics are drawn by rising `order`, then from far to near, then in the order of
/// the tree. On a canvas only the tree counts.
class Graphic : public Visual {
 public:
  Graphic() : Visual(Role::Graphic) {}

  Color color = kWhite;
  Blend blend = Blend::Normal;
  int order = 0;

  /// Cuts this graphic by a mask anywhere in the scene, in place of those above it in the tree.
  Ref<Mask> mask;
  bool outsideMask = false;

  /// Makes it a UI element that the pointer can hit, and that shields whatever lies beneath.
  bool takesHits = false;

  /// How far beyond its rectangle it takes hits, in local units. Small fingers miss.
  float hitMargin = 0;

  /// The painter is already tinted with `color`.
  virtual void Paint(const Painter& painter) const = 0;

  virtual Rect LocalBounds() const { return node().LocalRect(); }
  virtual bool Contains(Vec2 local) const { return LocalBounds().Grown(hitMargin).Contains(local); }
  Rect Bounds() const { return node().ToWorld().Bounds(LocalBounds()); }
};

/// Sorts the graphics of its subtree among themselves, and then all of them as one.
class SortingGroup final : public Visual {
 public:
  explicit SortingGroup(int order = 0) : Visual(Role::SortingGroup), order(order) {}

  int order;
};

/// Draws nothing and takes hits over its node's rectangle. Filling a canvas, it makes it modal.
class HitArea final : public Graphic {
 public:
  HitArea() { takesHits = true; }
  void Paint(const Painter&) const override {}
};
