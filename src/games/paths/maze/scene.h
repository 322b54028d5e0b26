#pragma once

namespace Maze {

/// "Maze0" to "Maze4", and the tool "MazeEditor".
void RegisterScenes();

}  // namespace Maze
