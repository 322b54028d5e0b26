#pragma once

#include "games/numbers/drag_and_drop.h"
#include "kit/behaviours/press_timer.h"

namespace Suma {

class Controller;

// The names of the two slots.
inline constexpr char kBasket[] = "InteriorRespostes";
inline constexpr char kField[] = "Campo";

/// The basket or the field.
class UIDropSlot final : public NumberGames::DropSlot {
 public:
  int contador = 0;  ///< The flowers in the basket.

  // Of the basket only.
  Ref<Controller> controller;
  Ref<Node> columna1, columna2, columna3;
  Template bola;

  /// Shows the count as balls in three columns, like the pips of a die.
  void boletes();
  void ClearBalls();

 private:
  void Offer(NumberGames::DragItem& flower) override;
};

/// A flower.
class UIDragItem final : public NumberGames::DragItem {
 public:
  static inline Ref<DragItem> ItemDrag;

  UIDragItem() : DragItem(ItemDrag) {}

  Ref<UIDropSlot> cesta;

 private:
  void OnLifted(Node& from) override;
  void OnReturned(Node& to) override;
  void OnReleased() override;
};

/// Hears presses on the character's collider.
using Click = PressTimer;

}  // namespace Suma
