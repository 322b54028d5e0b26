/*
 * Finds the node under a pixel by carrying the pixel back into the space of each candidate and
 * testing it there. Elements are tried in drawing order, so the last hit is the topmost; colliders
 * compete by depth.
 */
#include "platform/input/picking.h"

#include "platform/physics/collider.h"
#include "platform/render/draw_list.h"

namespace Picking {
namespace {

bool MasksShow(const Mask* mask, const Affine& worldToScreen, Vec2 pixel) {
  // Nested masks must all contain the pixel.
  for (; mask; mask = mask->Outer()) {
    const auto local = (worldToScreen * mask->node().ToWorld()).Unproject(pixel);
    if (!local || !mask->LocalBounds().Contains(*local)) return false;
  }
  return true;
}

bool IsHit(const DrawList::Item& item, const Affine& worldToScreen, Vec2 pixel) {
  if (!item.takesHits) return false;
  const auto local = (worldToScreen * item.toWorld).Unproject(pixel);
  return local && item.graphic->Contains(*local) &&
         (item.graphic->outsideMask || MasksShow(item.mask, worldToScreen, pixel));
}

// One node that refuses hits shuts out everything below it.
bool TakesHits(const Node* node) { return !node || (node->takesHits && TakesHits(node->Parent())); }

}  // namespace

Node* ElementAt(Vec2 pixel) {
  Node* topmost = nullptr;
  for (const DrawList::Pass& pass : DrawList::Build()) {
    // A camera with a target does not draw to the screen, so screen pixels mean nothing to it.
    if (pass.camera && pass.camera->target) continue;
    for (const DrawList::Item& item : pass.items) {
      if (IsHit(item, pass.worldToScreen, pixel)) topmost = &item.graphic->node();
    }
  }
  return topmost;
}

Node* ColliderAt(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Affine projection = camera->Projection();

  constexpr float kSameDepth = 1e-4f;
  Node* nearest = nullptr;
  float nearestDepth = 0;
  for (const Collider* collider : Collider::All()) {
    if (!collider->IsActive() || !collider->takesPointer) continue;
    Node& node = collider->node();
    const auto depth = collider->DepthAt(projection * node.ToWorld(), pixel);
    if (!depth || !camera->Sees(node) || !TakesHits(&node)) continue;
    // Within the tolerance the later collider wins: after a depth of 5, 5.00005 replaces it and
    // 5.001 does not.
    if (nearest && *depth > nearestDepth + kSameDepth) continue;
    nearest = &node;
    nearestDepth = *depth;
  }
  return nearest;
}

}  // namespace Picking
