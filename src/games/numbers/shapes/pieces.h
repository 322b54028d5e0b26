#pragma once

#include "games/numbers/drag_and_drop.h"

namespace Geometria {

class Controller;

/// A shape.
class UIDragItem final : public NumberGames::DragItem {
 public:
  static inline Ref<DragItem> ItemDrag;

  UIDragItem() : DragItem(ItemDrag) {}

 private:
  void OnLifted(Node& from) override;
  void OnReturned(Node& to) override;
};

/// A silhouette. It takes the shape whose name is its own node's tag.
class UIDropSlot final : public NumberGames::DropSlot {
 public:
  Ref<Controller> controller;
  bool filled = false;  ///< It stays so while the shape is lifted again, since that comes back.
  Event<> fitted;

 private:
  void Offer(NumberGames::DragItem& shape) override;
};

}  // namespace Geometria
