#pragma once

#include "platform/base/math.h"

/// Art and layouts are made for this screen, in pixels.
inline constexpr Vec2 kDesignSize{1334, 750};

/// Design pixels in one world unit: the usual camera shows ten units from top to bottom.
inline constexpr float kPixelsPerUnit = 75;

/// Where a node is tied to its parent's rectangle, from (0, 0) at the lower left to (1, 1).
/// Anchors that lie apart make the node stretch with its parent.
struct Anchors {
  Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

  static constexpr Anchors At(Vec2 point) { return {point, point}; }
};

namespace Anchor {
inline constexpr Anchors kCenter{};
inline constexpr Anchors kLeft = Anchors::At({0, 0.5f});
inline constexpr Anchors kRight = Anchors::At({1, 0.5f});
inline constexpr Anchors kTop = Anchors::At({0.5f, 1});
inline constexpr Anchors kBottom = Anchors::At({0.5f, 0});
inline constexpr Anchors kTopLeft = Anchors::At({0, 1});
inline constexpr Anchors kTopRight = Anchors::At({1, 1});
inline constexpr Anchors kBottomLeft = Anchors::At({0, 0});
inline constexpr Anchors kBottomRight = Anchors::At({1, 0});
inline constexpr Anchors kFill{{0, 0}, {1, 1}};
}  // namespace Anchor

/// Where a new node goes. Under a parent without a size, `position` is simply the local position.
struct Placement {
  Vec3 position;  ///< Of the pivot, from the anchors.
  Vec2 size;      ///< Beyond the distance between the anchors.
  Anchors anchors;
  Vec2 pivot{0.5f, 0.5f};
  float scale = 1;
  float angle = 0;
};
