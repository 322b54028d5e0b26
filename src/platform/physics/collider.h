#pragma once

#include <optional>

#include "platform/base/registry.h"
#include "platform/scene/node.h"

/// A shape in its node's local space. It takes the pointer for the listeners on that node.
class Collider : public Component, public Registered<Collider> {
 public:
  Vec2 offset;
  bool takesPointer = true;

  /// Whether a point, measured from `offset`, is inside.
  virtual bool Contains(Vec2 point) const = 0;

  /// How far from the camera the shape is seen at a screen pixel, if it is seen there at all.
  virtual std::optional<float> DepthAt(const Affine& localToScreen, Vec2 pixel) const;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}

  Vec2 size;

  bool Contains(Vec2 point) const override { return Rect::Around({}, size).Contains(point); }
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

  float radius;

  bool Contains(Vec2 point) const override { return point.Length() <= radius; }
};

/// An upright box with round ends; `size` includes them.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(Vec2 size = {1, 2}) : size(size) {}

  Vec2 size;

  bool Contains(Vec2 point) const override;
};

class PolygonCollider final : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> corners = {}) : corners(std::move(corners)) {}

  std::vector<Vec2> corners;

  bool Contains(Vec2 point) const override;
};

/// A solid box, for scenes that are seen tilted. It only takes the pointer.
class BoxCollider3D final : public Collider {
 public:
  explicit BoxCollider3D(Vec3 size = {1, 1, 1}) : size(size) {}

  Vec3 size;
  Vec3 center;

  bool Contains(Vec2 point) const override { return Rect::Around({}, size.xy()).Contains(point); }
  std::optional<float> DepthAt(const Affine& localToScreen, Vec2 pixel) const override;
};
