#pragma once

#include "games/paths/maze/maze_creator.h"

namespace Maze {

/// The editor's name field and buttons, at the right of the screen.
void AddEditorPanel(Node& scene, MazeCreator& creator);

}  // namespace Maze
