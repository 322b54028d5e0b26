#pragma once

#include "games/paths/maze/maze.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"

namespace Maze {

/// A place for a wall. In the editor, dragging over it puts the wall up or takes it down.
class Line final : public Component, public PointerListener {
 public:
  static inline bool editing = false;

  Ref<Image> sr;
  std::shared_ptr<Maze> maze;
  bool vertical = false;
  int x = 0, y = 0;

  void SetReferences(std::shared_ptr<Maze> edited, int slotX, int slotY, bool isVertical,
                     bool enabled);
  void ToggleLine();
  void UpdateMaze();

 private:
  void OnPointerEnter() override;
};

}  // namespace Maze
