#pragma once

#include "platform/physics/rigid_body.h"

struct RayHit {
  Ref<Collider> collider;
  Vec2 point, normal;
  float distance = 0;
};

namespace Physics {

/// The nearest solid collider or trigger on the nodes of `layers` (a mask of layer bits). A ray
/// does not hit a shape that it starts in. Changes made earlier in the same call count.
std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, uint32_t layers = ~0u);

// For the frame loop.
void Step(float seconds);

/// Puts the bodies' nodes `fraction` of the way from the step before the last to the last one.
void ShowBetweenSteps(float fraction);

}  // namespace Physics
