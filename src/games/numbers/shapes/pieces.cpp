/*
 * Judges a shape dropped on a silhouette and tells the controller. A refused shape keeps its drag
 * parent, which is what sends it back.
 */
#include "games/numbers/shapes/pieces.h"

#include "core/manager_sound.h"
#include "games/numbers/shapes/controller.h"

namespace Geometria {
namespace {

/// Large enough to be seen around the finger.
constexpr float kLiftedScale = 1.439219f;

}  // namespace

void UIDragItem::OnLifted(Node& from) {
  if (!from.Get<UIDropSlot>()) node().SetLocalScale({kLiftedScale, kLiftedScale, 1});
  ManagerSound::PlayEffect(objecteAgafat);
}

void UIDragItem::OnReturned(Node&) { node().SetLocalScale(1); }

void UIDropSlot::Offer(NumberGames::DragItem& shape) {
  if (item || node().tag != shape.node().name) return controller->Contesta(false);

  Take(shape);
  item->SetPosition(node().Position()).SetLocalScale(1);
  filled = true;
  fitted();
  // Has to precede `filledFigures`, which counts the round and so ends the tutorial; `filled` must
  // already be set for `IsBoardFilled`.
  controller->AdvanceTutorial();
  if (controller->AwaitsAnswer() && controller->IsBoardFilled()) controller->filledFigures();
}

}  // namespace Geometria
