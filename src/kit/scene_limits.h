#pragma once

#include <initializer_list>
#include <string_view>

#include "kit/transition.h"
#include "platform/scene/scenes.h"

/// For a level whose data cannot be played: says why, and takes the child back to the menu.
inline void RefuseLevelData(std::string_view fault) {
  Log::Error("The scene \"{}\" cannot be played: {}", Scenes::Active().name, fault);
  Transition::GoToScene("Menu", true);
}

/// Something that a game needs of its scene's data.
struct SceneLimit {
  bool kept;
  std::string_view fault;
};

/// Refuses the level, and returns false, at the first limit that is broken.
inline bool SceneKeeps(std::initializer_list<SceneLimit> limits) {
  for (const auto& [kept, fault] : limits) {
    if (kept) continue;
    RefuseLevelData(fault);
    return false;
  }
  return true;
}
