/*
 * Stores where a node sits relative to its parent and works out rotations, points, rectangles and
 * pixel sizes from that. The setters return the node, so calls can be chained, while questions
 * about the world climb through `parent_` until a root ends the recursion.
 */
#include "platform/scene/node.h"

// Nothing here is cached: a node's place follows from its ancestors whenever it is asked for, so
// a layout is never a frame late.

Node& Node::Place(const Placement& placement) {
  anchors = placement.anchors;
  pivot = placement.pivot;
  size_ = placement.size;
  return SetAnchoredPosition(placement.position)
      .SetLocalScale(placement.scale)
      .SetAngle(placement.angle);
}

Node& Node::SetAnchoredPosition(Vec3 position) {
  position_ = position;
  return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  return *this;
}

Node& Node::SetLocalRotation(Vec3 degrees) {
  angles_ = degrees;
  rotation_ = Affine::Rotation(degrees);
  return *this;
}

Affine Node::ToParent() const {
  return {rotation_.x * scale_.x, rotation_.y * scale_.y, rotation_.z * scale_.z, LocalPosition()};
}

Node& Node::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Node& Node::SetRotation(Vec3 degrees) {
  if (!parent_ || parent_->Rotation() == Vec3{}) return SetLocalRotation(degrees);
  // Undoing the parent's turn first leaves just the node's own share: under a parent turned 30
  // degrees about z, a wanted 90 becomes a local 60.
  const Affine local = parent_->WorldRotation().Unrotation() * Affine::Rotation(degrees);
  return SetLocalRotation(local.Angles());
}

Affine Node::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * rotation_ : rotation_;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  if (parent_) point = parent_->WorldToLocal(point);
  const Vec3 scaled = rotation_.Unrotation().Direction(point - LocalPosition());
  // A zero scale flattens its axis and has no inverse, so that coordinate becomes 0 instead of a
  // division by zero.
  const auto unscale = [](float value, float scale) { return scale != 0 ? value / scale : 0; };
  return {unscale(scaled.x, scale_.x), unscale(scaled.y, scale_.y), unscale(scaled.z, scale_.z)};
}

Node& Node::SetSize(Vec2 size) {
  // Across a parent 200 wide, anchors at 0 and 1 span 200, so asking for 180 stores -20.
  size_ = size - AnchorSpan();
  return *this;
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot, size - size * pivot};
}

float Node::PixelSize() const {
  if (usesPixels) return 1;
  return parent_ ? parent_->PixelSize() : 1 / kPixelsPerUnit;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  return parent_->LocalRect().At(anchors.min + (anchors.max - anchors.min) * pivot);
}

Vec2 Node::AnchorSpan() const {
  if (!parent_ || anchors.min == anchors.max) return {};
  return parent_->Size() * (anchors.max - anchors.min);
}
