/*
 * Turns the scene trees into sorted lists of graphics. Collect walks the nodes once, handing
 * transform, alpha, hits and mask down, and files entries under the world or the overlays. Flatten
 * then sorts the world's entries anew for each camera, since depth depends on the view. Items
 * point at live graphics and masks, so a list must not outlive them.
 */
#include "platform/render/draw_list.h"

#include "platform/render/canvas.h"
#include "platform/scene/scenes.h"

namespace {

using Item = DrawList::Item;

/// A graphic, or a group that sorts as one.
struct Entry {
  int order = 0;
  Item item;
  std::vector<Entry> members;
  bool keepsTreeOrder = false;
};

struct Roots {
  std::vector<Entry> world, overlays;
};

Item WithGraphic(Item item, const Graphic& graphic) {
  item.graphic = &graphic;
  item.takesHits &= graphic.takesHits;
  // A graphic's own mask replaces the inherited one, but only while it is active.
  if (graphic.mask && graphic.mask->IsActive()) item.mask = graphic.mask.Get();
  return item;
}

// `state` is a copy, so what a node changes reaches its subtree and not its siblings.
void Collect(const Node& node, Item state, std::vector<Entry>& siblings, Roots& roots) {
  if (!node.IsActiveInScene()) return;
  state.toWorld = state.toWorld * node.ToParent();
  state.alpha *= node.alpha;
  state.takesHits &= node.takesHits;

  Entry group{.item = state};
  std::vector<Entry>* groupHome = nullptr;
  // Held back until all components are seen, so that a mask on this node covers its graphics
  // whichever was added first.
  std::vector<const Graphic*> graphics;
  for (const auto& component : node.Components()) {
    const auto* visual = component->IsRunning() ? dynamic_cast<Visual*>(component.get()) : nullptr;
    if (!visual) continue;
    switch (visual->role) {
      case Visual::Role::Graphic:
        graphics.push_back(static_cast<const Graphic*>(visual));
        break;
      case Visual::Role::Mask:
        state.mask = static_cast<const Mask*>(visual);
        break;
      case Visual::Role::SortingGroup:
        group.order = static_cast<const SortingGroup*>(visual)->order;
        groupHome = &siblings;
        break;
      case Visual::Role::Canvas: {
        const auto& canvas = *static_cast<const Canvas*>(visual);
        group.order = canvas.order;
        group.keepsTreeOrder = true;
        // A nested canvas leaves its parent's group and sorts at the root.
        groupHome = canvas.camera ? &roots.world : &roots.overlays;
      }
    }
  }

  std::vector<Entry>& entries = groupHome ? group.members : siblings;
  // Own graphics go in before the children's, so on a tie the children are drawn on top.
  for (const Graphic* graphic : graphics) {
    entries.push_back({graphic->order, WithGraphic(state, *graphic)});
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), state, entries, roots);
  if (groupHome) groupHome->push_back(std::move(group));
}

void Flatten(const std::vector<Entry>& entries, bool keepTreeOrder, DrawList::Pass& pass) {
  // Depths are compared coarsely, so that rounding never shuffles things in one plane.
  constexpr float kDepthSteps = 1024;
  const auto key = [&pass](const Entry* entry) {
    const float depth = pass.camera ? pass.worldToScreen.Point(entry->item.toWorld.origin).z : 0;
    // Lower orders come first, then the farther things: depth 12 gives -12288, ahead of -10240 for
    // depth 10. Depths 10 and 10.0004 both round to 10240 and keep their tree order.
    return std::pair(entry->order, -std::round(depth * kDepthSteps));
  };
  std::vector<const Entry*> sorted;
  for (const Entry& entry : entries) sorted.push_back(&entry);
  if (!keepTreeOrder) std::ranges::stable_sort(sorted, {}, key);

  for (const Entry* entry : sorted) {
    // No graphic marks a group. Its members are added in one stretch, so nothing outside can be
    // drawn between them.
    if (!entry->item.graphic) {
      Flatten(entry->members, entry->keepsTreeOrder, pass);
    } else if (!pass.camera || pass.camera->Sees(entry->item.graphic->node())) {
      pass.items.push_back(entry->item);
    }
  }
}

}  // namespace

std::vector<DrawList::Pass> DrawList::Build() {
  Roots roots;
  for (const Node* scene : Scenes::Loaded()) Collect(*scene, {}, roots.world, roots);

  std::vector<Camera*> cameras = Camera::All();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->IsRunning(); });
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* c) { return std::pair(!c->target, c->depth); });

  std::vector<Pass> passes;
  for (Camera* camera : cameras) {
    Flatten(roots.world, false, passes.emplace_back(camera, camera->Projection()));
  }
  Flatten(roots.overlays, false, passes.emplace_back());
  return passes;
}
