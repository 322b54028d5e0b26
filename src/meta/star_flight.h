#pragma once

#include <array>

#include "kit/widgets/widgets.h"
#include "menu/bar/resources.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"

// What the stars that pay for a pet share with those that a pet gives back.
namespace Menu {

using StarSprites = std::array<Sprite, Resources::kKinds>;

inline StarSprites LoadStarSprites() {
  StarSprites sprites;
  std::ranges::transform(kColorOptions, sprites.begin(), StarSprite);
  return sprites;
}

/// Where a node is seen, in the space that ScreenFX flies in.
inline Vec2 InCameraSpace(const Camera& cam, const Node& node, Vec3 local = {}) {
  return cam.node().WorldToLocal(cam.ScreenToWorld(ScreenPoint(node, local))).xy();
}

}  // namespace Menu
