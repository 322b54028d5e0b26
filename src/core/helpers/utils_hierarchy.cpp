/*
 * Answers questions about a tree of nodes by walking it: back through the direct children, up the
 * parents, or down a whole subtree. UI2world goes by way of screen coordinates and needs a main
 * camera.
 */
#include "core/helpers/utils_hierarchy.h"

#include "platform/render/canvas.h"

namespace Utils {

Node* GetLastActive(const Node& parent) {
  for (int i = parent.ChildCount() - 1; i >= 0; --i) {
    if (parent.Child(i).IsActiveSelf()) return &parent.Child(i);
  }
  return nullptr;
}

bool CheckActiveHerarchy(const Node& node) {
  return !node.Parent() || (node.IsActiveSelf() && CheckActiveHerarchy(*node.Parent()));
}

void ChangeLayerRecursive(Node& node, int layer) {
  node.layer = layer;
  for (Node* child : node.Children()) ChangeLayerRecursive(*child, layer);
}

Vec2 UI2world(const Node& element) {
  return Camera::Main()->ScreenToWorld(ScreenPoint(element, element.LocalRect().Center()));
}

}  // namespace Utils
