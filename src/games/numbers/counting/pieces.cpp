/*
 * Handles what happens when number tiles are lifted, returned and dropped. The tiles find the
 * controller through its static instance, while slots hold their own reference to it.
 */
#include "games/numbers/counting/pieces.h"

#include "core/manager_sound.h"
#include "games/numbers/counting/controller.h"

namespace Counting {

void UIDragItem::OnLifted(Node& from) {
  const bool fromHome = from.name == kTray || Controller::instance->canvas == &from;
  // Lifted from a bar's slot, a tile keeps the home it had before, so the tray can still send it
  // there.
  if (fromHome) initialPos = startPos;
  node().SetLocalScale(Controller::instance->numberDragScale);
  ManagerSound::PlayNarration(objecteAgafat);
}

void UIDragItem::OnReturned(Node& to) {
  if (auto* slot = to.Get<UIDropSlot>()) slot->item = node();
  OnReleased();  // A cancelled drag has no release of its own.
}

void UIDragItem::OnReleased() { node().SetLocalScale(Controller::instance->numberNormalScale); }

void UIDropSlot::Offer(NumberGames::DragItem& tile) {
  if (node().name == kTray) {
    Take(tile);
    tile.TravelTo(tile.initialPos);
  } else if (!item) {
    // Take comes first, since the lines after it work through item. A filled slot does nothing
    // with the tile.
    Take(tile);
    item->SetPosition(node().Position());
    item->Find("Look")->Get<Animator>()->Play("Land");
    controller->AdvanceTutorial();
  }
}

}  // namespace Counting
