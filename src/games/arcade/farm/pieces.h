#pragma once

#include "kit/grid/grid_cell.h"
#include "platform/animation/animator.h"
#include "platform/input/listeners.h"
#include "platform/physics/collider.h"
#include "platform/render/image.h"

// Cells are (z, x): row 0 is the farthest from the camera.

namespace Farm {

/// Where all taps on the farm come together.
class Grid final : public Component {
 public:
  Event<GridCell> click_tile, click_building;
};

/// Something on a cell that is clicked by a press which never leaves it.
class MonoClickable : public Component, public PointerListener {
 public:
  Ref<Collider> collider;
  GridCell cell;
  Event<GridCell> click_action;

  void EnableCollider() { collider->SetEnabled(true); }
  void DisableCollider() { collider->SetEnabled(false); }

  void OnPress() override { fullClick_ = true; }
  void OnPointerExit() override { fullClick_ = false; }
  void OnRelease() override {
    if (std::exchange(fullClick_, false)) click_action(cell);
  }

 private:
  bool fullClick_ = false;
};

/// Lends its node's collider to a clickable elsewhere.
class MonoClickDetection final : public Component, public PointerListener {
 public:
  Ref<MonoClickable> clickable;

 private:
  void OnPress() override { clickable->OnPress(); }
  void OnPointerExit() override { clickable->OnPointerExit(); }
  void OnRelease() override { clickable->OnRelease(); }
};

class Building final : public MonoClickable {
 public:
  /// The tiles it covers, from its own cell towards higher x and z.
  int x_size = 1, z_size = 1;
};

class Tile final : public MonoClickable {
 public:
  bool canBeSeeded = false;
  bool isWalkable = true;
  int group = -1;  ///< Its plot.
};

/// The picture over a plot that shows what it needs.
class Task final : public Component {
 public:
  Ref<Image> sr_icon;

  void SetIcon(Sprite sprite) { sr_icon->sprite = std::move(sprite); }
};

}  // namespace Farm
