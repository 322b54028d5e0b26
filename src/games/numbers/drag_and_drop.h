#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/base/curve.h"
#include "platform/input/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

/// What the sums, the counting and the shapes share: all are played by dragging items onto slots.
namespace NumberGames {

/// Holds the item that is being dragged, above everything else.
inline constexpr char kDragParent[] = "DragParent";

/// Something to drag, on a canvas in world units. It rests under a parent, follows the finger, or
/// travels; released over no slot that takes it, it travels back to where it was lifted.
class DragItem : public Component, public DragListener {
 public:
  static constexpr float kTravelTime = 0.5f;

  Curve moveCurve = Curve::Constant(1);  ///< The default makes a jump of every travel.
  Vec3 startPos;                         ///< Where it rested before the last lift.
  Vec3 initialPos;                       ///< Its home.
  AudioClip objecteAgafat;               ///< The sound of the lift.
  AudioClip objecteDeixat;               ///< The sound of the release.

  bool IsDragged() const { return record_ == this; }
  bool IsTravelling() const { return routine_.IsRunning(); }

  void TravelTo(Vec3 pos, float time = kTravelTime);

  /// Takes it from the finger and sends it back in silence. The rest of the gesture is ignored.
  void CancelDrag();

 protected:
  /// `record` names the one item of its game that is being dragged.
  explicit DragItem(Ref<DragItem>& record) : record_(record) {}

  virtual void OnLifted(Node& from) = 0;
  /// No slot has taken it, and it is on its way back.
  virtual void OnReturned(Node& to) = 0;
  /// The finger has let go, whatever came of it.
  virtual void OnReleased() {}

 private:
  void OnFirstFrame() final;
  void OnBeginDrag() final;
  void OnDrag(Vec2 delta) final;
  void OnEndDrag() final;
  void LetGo();

  Ref<DragItem>& record_;
  Ref<Node> startParent_, dragParent_;
  SequenceHandle routine_;
  Vec3 destination_;
};

/// Somewhere to drop an item.
class DropSlot : public Component, public DropListener {
 public:
  Ref<Node> item;  ///< The item taken last, for as long as it stays.

 protected:
  /// An item that is not taken goes back.
  virtual void Offer(DragItem& dragged) = 0;
  void Take(DragItem& dragged);

 private:
  void OnDrop(Node& dragged) final;
  void OnUpdate() final { ForgetLostItem(); }
  void ForgetLostItem();
};

}  // namespace NumberGames
