#pragma once

#include "platform/scene/scenes.h"

/// The base of the objects of which a run has one. The first to be created registers, and survives
/// scene changes if it is a root object; every later one destroys its node, even once the first is
/// gone.
template <class T>
class Singleton : public Component {
 public:
  static inline bool Quitting = false;

  /// Empty before the first one is created, after it is destroyed, and once the game quits.
  static Ref<T> Instance() { return Quitting ? Ref<T>() : instance_; }

 protected:
  /// The start-up work, run on the registered object only.
  virtual void OnAwakeCallback() = 0;

 private:
  void OnCreate() final {
    if (Quitting) return;
    if (std::exchange(registered_, true)) return Destroy(node());
    instance_ = static_cast<T&>(*this);
    if (!node().Parent()) Scenes::Keep(node());
    OnAwakeCallback();
  }

  void OnQuit() final { Quitting = true; }

  static inline Ref<T> instance_;
  static inline bool registered_ = false;
};
