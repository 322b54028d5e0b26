#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/affine.h"
#include "platform/scene/component.h"
#include "platform/scene/placement.h"

/// A subtree that is in no scene yet. Its components' hooks wait until it is placed in one.
using NodePtr = std::unique_ptr<Node>;

/// A function that builds such a subtree and sets its fields.
using Template = std::function<NodePtr()>;

/// A place in a scene: a transform and a rectangle, with components and children.
class Node final : public Referable {
 public:
  static NodePtr Make(std::string name, const Placement& placement = {});

  std::string name;
  std::string tag;
  int layer = 0;            ///< 0 to 31; cameras and ray casts choose by it. Not inherited.
  float alpha = 1;          ///< Fades everything in the subtree.
  bool takesHits = true;    ///< False takes the whole subtree out of the pointer's way.
  bool usesPixels = false;  ///< The subtree is laid out in design pixels, as on a canvas.

  // --- The tree ---

  Node& AddChild(std::string name, const Placement& placement = {});

  /// Places a subtree, which keeps its local transform.
  Node& AddChild(NodePtr child);

  /// Appends the node to another parent, keeping its world transform. Null makes it a root.
  void SetParent(Node* parent);

  /// Null for a root object of a scene.
  Node* Parent() const { return parent_ && !parent_->isScene_ ? parent_ : nullptr; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }

  /// A copy of the list, so the tree may change while it is walked.
  std::vector<Node*> Children() const;

  /// The first descendant of that name, depth first, active or not.
  Node* Find(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInScene() const { return activeInScene_; }
  Node& SetActive(bool active);

  /// It or an ancestor will be destroyed at the end of this frame.
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

  // --- Components ---

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }

  /// Every T in the subtree, depth first, active or not.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    Visit([&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // --- Transform, within the parent ---

  Node& Place(const Placement& placement);
  Vec3 LocalPosition() const { return position_ + AnchorPoint(); }
  Node& SetLocalPosition(Vec3 position) { return SetAnchoredPosition(position - AnchorPoint()); }
  Vec3 AnchoredPosition() const { return position_; }
  Node& SetAnchoredPosition(Vec3 position);
  Vec3 LocalScale() const { return scale_; }
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale({scale, scale, scale}); }

  /// Degrees about the three axes, read back exactly as they were set.
  Vec3 LocalRotation() const { return angles_; }
  Node& SetLocalRotation(Vec3 degrees);
  float Angle() const { return angles_.z; }
  Node& SetAngle(float degrees) { return SetLocalRotation({angles_.x, angles_.y, degrees}); }
  Affine ToParent() const;

  // --- Transform, in the world (screen pixels on a screen canvas) ---

  Vec3 Position() const { return ToWorld().origin; }
  Node& SetPosition(Vec3 position);
  Vec3 Rotation() const { return WorldRotation().Angles(); }
  Node& SetRotation(Vec3 degrees);
  Vec3 Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }
  Affine ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }
  Affine WorldRotation() const;
  Vec3 LocalToWorld(Vec3 point) const { return ToWorld().Point(point); }
  Vec3 WorldToLocal(Vec3 point) const;

  // --- Rectangle ---

  Anchors anchors;
  Vec2 pivot{0.5f, 0.5f};

  Vec2 Size() const { return size_ + AnchorSpan(); }
  Node& SetSize(Vec2 size);
  Rect LocalRect() const;

  /// The length of a design pixel in local units.
  float PixelSize() const;

 private:
  friend class Lifecycle;
  friend class Scenes;

  Node() = default;
  Component& Adopt(std::unique_ptr<Component> component);
  NodePtr Detach();
  void Visit(const std::function<void(Component&)>& visit) const;
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<NodePtr> children_;
  Vec3 position_;
  Vec3 angles_;
  Vec3 scale_{1, 1, 1};
  Affine rotation_;
  Vec2 size_;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
  bool isScene_ = false;
  bool doomed_ = false;
};

/// Removes the node and its subtree at the end of the frame, or `delay` seconds later. It may be
/// asked twice, and of an empty handle.
void Destroy(const Ref<Node>& node, float delay = 0);
