/*
 * Carries an item from the finger's lift to its release, and lets a slot claim it on the way. A
 * lift puts the node under the drag parent, `Take` moves it under the slot, and `LetGo` reads that
 * parent to tell a claimed item from one that must go home. The drop therefore has to be handled
 * before the drag ends.
 */
#include "games/numbers/drag_and_drop.h"

#include "core/helpers/routines.h"
#include "core/manager_sound.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace NumberGames {

void DragItem::OnFirstFrame() { dragParent_ = Scenes::Find(kDragParent); }

void DragItem::TravelTo(Vec3 pos, float time) {
  const Vec3 start = node().Position();
  destination_ = pos;
  // Two routines would otherwise both set the position in the same frame.
  routine_.Stop();
  routine_ = StartSequence(Routines::While(
      time, [=, this](float t) { node().SetPosition(Lerp(start, pos, moveCurve(t))); }));
}

void DragItem::OnBeginDrag() {
  // While the shared record is held, no other item can be lifted, and the later drag calls of a
  // refused one do nothing.
  if (record_) return;
  record_ = this;

  // An item that is caught in flight still belongs where it was going.
  startPos = IsTravelling() ? destination_ : node().Position();
  routine_.Stop();
  startParent_ = node().Parent();
  node().SetParent(&*dragParent_);
  node().takesHits = false;  // Or it would be dropped on itself.
  OnLifted(*startParent_);
}

void DragItem::OnDrag(Vec2) {
  if (IsDragged()) node().SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
}

void DragItem::OnEndDrag() {
  if (!IsDragged()) return;
  LetGo();
  OnReleased();
  ManagerSound::PlayEffect(objecteDeixat);
}

void DragItem::CancelDrag() {
  if (IsDragged()) LetGo();
}

void DragItem::LetGo() {
  record_ = nullptr;
  node().takesHits = true;
  if (dragParent_ != node().Parent()) return;

  TravelTo(startPos);
  node().SetParent(&*startParent_);
  OnReturned(*startParent_);
}

void DropSlot::OnDrop(Node& dragged) {
  auto* offered = dragged.Get<DragItem>();
  if (!offered || !offered->IsDragged()) return;
  ForgetLostItem();  // A flick can lift and drop within one frame.
  Offer(*offered);
}

void DropSlot::Take(DragItem& dragged) {
  item = dragged.node();
  item->SetParent(&node());
}

// A lift alone empties the slot, since it moves the item under the drag parent.
void DropSlot::ForgetLostItem() {
  if (!item || item->Parent() == &node()) return;
  Log::Debug("Remover");
  item = nullptr;
}

}  // namespace NumberGames
