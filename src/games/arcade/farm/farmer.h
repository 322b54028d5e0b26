#pragma once

#include "games/arcade/farm/tiles_creator.h"

namespace Farm {

/// Walks from tile to tile and does the work. His model looks along its z axis.
class Farmer final : public MonoClickable {
 public:
  float move_speed = 1;    ///< Cells a second.
  Ref<Animator> animator;  ///< With "Idle", "Walk" and a state for each kind of work.
  Tiles tiles;

  /// Stands on that cell at once.
  void Move(GridCell to);
  void LookAt(GridCell target);

  /// `path` runs backwards, from the last cell to the one next to him.
  Sequence MoveRoutine(std::vector<GridCell> path);

  /// One piece of work.
  Sequence Animate(std::string state);

 private:
  void OnFirstFrame() override { animator->Play("Idle"); }
};

}  // namespace Farm
