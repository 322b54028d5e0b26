#pragma once

#include <string_view>

#include "core/manager_scenes.h"
#include "kit/transition.h"

/// For a level whose data cannot be played: says why, and takes the child back to the menu.
inline void RefuseLevelData(std::string_view why) {
  Log::Error("The scene \"{}\" is refused: {}", ManagerScenes::activeScene, why);
  Transition::GoToScene("Menu", true);
}
