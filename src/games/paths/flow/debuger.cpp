/*
 * Mirrors the controller's first board in coloured squares. Build() makes one square for each
 * cell, and OnUpdate() colours them from the routes in every frame.
 */
#include "games/paths/flow/debuger.h"

namespace Flow {

Sequence Debuger::Build() {
  constexpr Vec3 kAboveTheBoard{0, 10, 0};
  // Without this wait the board and its root might not be there to copy.
  co_await NextFrame();  // By then the controller has loaded its board.
  watched_ = controller->LoadedLevel();
  Node& parent = node().AddChild(
      "Squares", {.position = controller->GridParent()->LocalPosition() + kAboveTheBoard});
  for (const Cell* cell : controller->GridParent()->GetAllInChildren<Cell>()) {
    Node& square = parent.AddChild("Square", {.position = PlaceOf(cell->place)});
    squares_.push_back({cell->place, square.Add<Image>(cellSprite)});
  }
}

void Debuger::OnUpdate() {
  const Routes& routes = controller->GetRoutes();
  const std::optional<int> dragged = controller->ClickedPath();
  pathPositions = dragged ? routes.Paths()[*dragged].cells : std::vector<GridCell>();

  // The squares belong to the first board's cells, so once another board is loaded they keep their
  // last colours.
  if (controller->LoadedLevel() != watched_) return;
  for (const auto& [place, square] : squares_) {
    const int path = routes.PathAt(place);
    square->color = path == Routes::kFree ? kWhite : controller->line_colors[path];
  }
}

}  // namespace Flow
