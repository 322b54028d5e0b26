/*
 * Maintains the tree of nodes: ownership runs down through the child lists, while parent_ is a
 * plain pointer back up. Changes that can alter whether a subtree is active end in
 * RefreshActivity, which passes the news on to the components. Moving a node takes its owning
 * pointer out with Detach and puts it into another list, so parent_ has to be set again
 * afterwards.
 */
#include "platform/scene/node.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

NodePtr Node::Make(std::string name, const Placement& placement) {
  NodePtr node(new Node);
  node->name = std::move(name);
  node->Place(placement);
  return node;
}

Node& Node::AddChild(std::string name, const Placement& placement) {
  return AddChild(Make(std::move(name), placement));
}

Node& Node::AddChild(NodePtr child) {
  Node& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  // Needs parent_ to be set, since activity is derived from the parent.
  added.RefreshActivity();
  return added;
}

void Node::SetParent(Node* parent) {
  if (!parent) parent = &Scenes::Active();
  // The walk starts at the new parent itself, so a node cannot become its own child either.
  for (const Node* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("Node '" + name + "' cannot go below itself");
  }
  if (!parent_) throw std::logic_error("Node '" + name + "' has not been placed yet");

  // World values are derived through the parent, so they are read before the node leaves the old
  // one.
  const Vec3 position = Position(), scale = Scale(), parentScale = parent->Scale();
  const Vec2 size = Size();
  const Affine rotation = WorldRotation();
  const bool turns = parent_->Rotation() != parent->Rotation();

  parent->children_.push_back(Detach());
  parent_ = parent;

  // A world scale of 6 below a parent scale of 2 becomes a local 3. Where the parent's scale is 0
  // no local value would do, and the old one stays.
  const auto ratio = [](float a, float b, float fallback) { return b != 0 ? a / b : fallback; };
  scale_ = {ratio(scale.x, parentScale.x, scale_.x), ratio(scale.y, parentScale.y, scale_.y),
            ratio(scale.z, parentScale.z, scale_.z)};
  // Skipped when both parents are turned alike, so the local angles stay exactly as they were set.
  if (turns) SetRotation(rotation.Angles());
  SetSize(size).SetPosition(position);
  RefreshActivity();
}

NodePtr Node::Detach() {
  if (!parent_) return nullptr;
  const auto slot = parent_->children_.begin() + SiblingIndex();
  // Ownership moves out before the slot is erased; erasing first would free the node. Activity is
  // not refreshed here.
  NodePtr self = std::move(*slot);
  std::exchange(parent_, nullptr)->children_.erase(slot);
  return self;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const NodePtr& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view wanted) const {
  // A child's whole subtree is searched before its next sibling, and the node itself is not
  // tested.
  for (const NodePtr& child : children_) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &NodePtr::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  Node* parent = parent_;
  if (!parent) return;
  NodePtr self = Detach();
  parent_ = parent;
  // The index counts places after the node has been taken out. In A, B, C, moving A to 2 leaves B,
  // C, and the insertion gives B, C, A; larger values also end up last.
  index = std::clamp(index, 0, parent->ChildCount());
  parent->children_.insert(parent->children_.begin() + index, std::move(self));
}

Node& Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
  return *this;
}

// The whole subtree changes state before any hook runs, so a hook may use the nodes below it.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  // A scene's own node needs no parent to be active; any other needs an active one.
  const bool active = activeSelf_ && (isScene_ || (parent_ && parent_->activeInScene_));
  // What lies below depends on this node's state, so if that is unchanged the subtree can be
  // skipped.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const NodePtr& child : children_) child->MarkActivity(affected);
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  // In an active node this runs OnCreate at once, before the caller has the component back.
  added.Refresh();
  return added;
}

void Node::Visit(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const NodePtr& child : children_) child->Visit(visit);
}

void Destroy(const Ref<Node>& node, float delay) {
  if (node) Lifecycle::Doom(*node, delay);
}
