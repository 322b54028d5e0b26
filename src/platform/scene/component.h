#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/time/sequence.h"

class Node;

/// A piece of behaviour or looks on a node. Its hooks run only once the node is in a scene.
class Component : public Referable {
 public:
  ~Component() override;

  Node& node() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Enabled, on an active node of a scene.
  bool IsActive() const { return active_; }

  /// Active, and past its first-frame hook: it is updated and drawn.
  bool IsRunning() const { return active_ && started_; }

  /// It will be destroyed at the end of this frame.
  bool IsDoomed() const;

  /// Runs the first step at once. The sequence ends when the node is deactivated or the component
  /// destroyed; on an inactive node it never begins.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();

  /// A delayed call on the scaled clock. It is a sequence like any other.
  SequenceHandle CallAfter(float seconds, Action action);

 protected:
  /// When the node first is active in a scene; at once if it already is.
  virtual void OnCreate() {}

  /// After the creator has returned, before the first update or drawing.
  virtual void OnFirstFrame() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnQuit() {}

 private:
  friend class Lifecycle;
  friend class Node;

  // The hooks of every frame, in their order. A component that does not override one drops out of
  // that round at the first call.
  virtual void OnFixedStep() { hookUnused_ = true; }
  virtual void OnUpdate() { hookUnused_ = true; }
  virtual void OnAnimate() { hookUnused_ = true; }
  virtual void OnLateUpdate() { hookUnused_ = true; }

  /// Runs the hooks that a change of the node's or the component's state calls for.
  void Refresh();
  void Retire();

  Node* node_ = nullptr;
  std::vector<SequenceHandle> sequences_;
  bool enabled_ = true;
  bool active_ = false;
  bool created_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool retired_ = false;
  bool hookUnused_ = false;
};

/// Removes the component at the end of the frame.
void Destroy(Component& component);
