/*
 * Keeps the picture of one wall slot and the shared maze in step: a pointer that enters while the
 * left button is held flips the picture, whose new state is then written to the maze.
 */
#include "games/paths/maze/line.h"

#include "platform/input/input.h"

namespace Maze {

void Line::SetReferences(std::shared_ptr<Maze> edited, int slotX, int slotY, bool isVertical,
                         bool enabled) {
  maze = std::move(edited);
  x = slotX;
  y = slotY;
  vertical = isVertical;
  sr->SetEnabled(enabled);
}

void Line::ToggleLine() {
  sr->SetEnabled(!sr->IsEnabled());
  UpdateMaze();
}

void Line::UpdateMaze() {
  vertical ? maze->SetVertical(x, y, sr->IsEnabled()) : maze->SetHorizontal(x, y, sr->IsEnabled());
}

void Line::OnPointerEnter() {
  if (!editing || !Input::IsHeld(MouseButton::Left)) return;
  Log::Debug("Mouse over: ({} , {}) {}", x, y, vertical ? "vertical" : "horizontal");
  ToggleLine();
}

}  // namespace Maze
