#pragma once

#include "games/paths/flow/controller.h"

namespace Flow {

/// A development aid: a copy of the first board, ten units above it, with each square in the
/// colour of the path that holds it.
class Debuger final : public Component {
 public:
  Ref<Controller> controller;
  Sprite cellSprite;

  /// The cells of the path that is being dragged, to look at in a debugger.
  std::vector<GridCell> pathPositions;

 private:
  void OnFirstFrame() override { StartSequence(Build()); }
  void OnUpdate() override;
  Sequence Build();

  Controller::Board watched_;
  std::vector<Pair<GridCell, Ref<Image>>> squares_;
};

}  // namespace Flow
