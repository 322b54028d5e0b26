#pragma once

#include "games/numbers/drag_and_drop.h"

namespace Counting {

class Controller;

/// The name of the slot where the tiles are dealt.
inline constexpr char kTray[] = "InteriorRespostes";

/// A number tile. It says its number when it is lifted.
class UIDragItem final : public NumberGames::DragItem {
 public:
  static inline Ref<DragItem> ItemDrag;

  UIDragItem() : DragItem(ItemDrag) {}

  int valor = 0;

 private:
  void OnLifted(Node& from) override;
  void OnReturned(Node& to) override;
  void OnReleased() override;
};

/// The place for one bar's tile, or the tray, which takes any number of them.
class UIDropSlot final : public NumberGames::DropSlot {
 public:
  Ref<Controller> controller;

 private:
  void Offer(NumberGames::DragItem& tile) override;
};

}  // namespace Counting
