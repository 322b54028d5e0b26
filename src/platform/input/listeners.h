#pragma once

#include "platform/scene/node.h"

// A component hears the pointer by also deriving from one of these. Events of a collider go to its
// own node; those of a UI element go to the nearest node, from it upwards, that has such a
// listener. The place is Input::PointerPosition().

class PointerListener {
 public:
  virtual ~PointerListener() = default;

  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  /// In every frame in which the pointer is on it.
  virtual void OnPointerOver() {}
  virtual void OnPress() {}

  /// In every later frame of a press that began on it, wherever the pointer is.
  virtual void OnHold() {}

  /// The end of a press that began on it, even if it has been disabled since.
  virtual void OnRelease() {}

  /// After OnRelease, when the pointer is still on it and has not dragged anything.
  virtual void OnClick() {}
};

/// For UI elements only. A drag begins once a press has moved a few pixels.
class DragListener {
 public:
  virtual ~DragListener() = default;

  virtual void OnBeginDrag() {}

  /// Whenever the pointer has moved; `delta` is in screen pixels.
  virtual void OnDrag([[maybe_unused]] Vec2 delta) {}
  virtual void OnEndDrag() {}
};

/// For UI elements only. The drop comes before the end of the drag. A dragged element that lies
/// under the pointer must stop taking hits, or the drop lands on itself.
class DropListener {
 public:
  virtual ~DropListener() = default;

  virtual void OnDrop(Node& dragged) = 0;
};

/// Turns the pointer's calls into events, for scenes to bind.
class PointerEvents final : public Component, public PointerListener {
 public:
  Event<> entered, exited, pressed, held, released, clicked;

 private:
  void OnPointerEnter() override { entered(); }
  void OnPointerExit() override { exited(); }
  void OnPress() override { pressed(); }
  void OnHold() override { held(); }
  void OnRelease() override { released(); }
  void OnClick() override { clicked(); }
};
