#pragma once

namespace Puzzle {

void RegisterScenes();

}  // namespace Puzzle
