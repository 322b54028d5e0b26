#pragma once

#include <optional>

#include "platform/base/registry.h"
#include "platform/scene/node.h"

/// A convex piece of a collider: a circle when it has one point, else a polygon of at most eight.
struct ConvexShape {
  std::vector<Vec2> points;
  float radius = 0;

  bool operator==(const ConvexShape&) const = default;
};

/// A shape in its node's local space. It takes the pointer for the listeners on that node, and with
/// a role it also meets rigid bodies and rays.
class Collider : public Component, public Registered<Collider> {
 public:
  enum class Role { PointerOnly, Solid, Trigger };

  Vec2 offset;
  bool takesPointer = true;
  Role role = Role::PointerOnly;
  float friction = 0;
  float bounce = 0;  ///< 1 loses no speed. Of two colliders that meet, the bouncier one counts.

  /// The shape for the physics, measured from `offset`.
  virtual std::vector<ConvexShape> Shapes() const { return {}; }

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
  std::vector<ConvexShape> Shapes() const override;
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

  float radius;

  bool Contains(Vec2 point) const override { return point.Length() <= radius; }
  std::vector<ConvexShape> Shapes() const override { return {{{Vec2{}}, radius}}; }
};

/// An upright box with round ends; `size` includes them.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(Vec2 size = {1, 2}) : size(size) {}

  Vec2 size;

  bool Contains(Vec2 point) const override;
  std::vector<ConvexShape> Shapes() const override;
};

/// Any outline takes the pointer; for the physics it must be convex.
class PolygonCollider final : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> corners = {}) : corners(std::move(corners)) {}

  std::vector<Vec2> corners;

  bool Contains(Vec2 point) const override;
  std::vector<ConvexShape> Shapes() const override { return {{corners}}; }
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
