#pragma once

#include "platform/scene/node.h"

/// What lies at a screen pixel.
namespace Picking {

/// The node of the topmost graphic that takes hits.
Node* ElementAt(Vec2 pixel);

/// The node of the collider nearest to the main camera; of two as near, the newer one.
Node* ColliderAt(Vec2 pixel);

/// What a press there would reach: an element shields the colliders.
inline Node* NodeAt(Vec2 pixel) {
  Node* element = ElementAt(pixel);
  return element ? element : ColliderAt(pixel);
}

}  // namespace Picking
