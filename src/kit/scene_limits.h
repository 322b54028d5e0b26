#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/base/log.h"
#include "platform/scene/scenes.h"

/// Something that a game needs of its scene's data.
struct SceneLimit {
  bool kept;
  std::string_view fault;
};

/// False, with an error that names the scene, at the first limit that is broken.
inline bool SceneKeeps(std::initializer_list<SceneLimit> limits) {
  for (const auto& [kept, fault] : limits) {
    if (kept) continue;
    Log::Error("The scene \"{}\" cannot be played: {}", Scenes::Active().name, fault);
    return false;
  }
  return true;
}
