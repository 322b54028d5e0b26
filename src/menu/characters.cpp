/*
 * Joins games and level numbers into scene names, and finds the leader of a scene by trying every
 * such name.
 */
#include "menu/characters.h"

namespace Menu {

std::string LevelSceneName(std::string_view game, int level) {
  return std::string(game) + std::to_string(level);
}

bool IsLevelOf(std::string_view game, std::string_view scene) {
  for (int level = 0; level < kLevelsPerGame; ++level) {
    // Compares whole names, since a game's name may itself end in a digit: "Runner01" is level 1
    // of "Runner0".
    if (scene == LevelSceneName(game, level)) return true;
  }
  return false;
}

int CharacterOfScene(std::string_view scene) {
  for (int index = 0; index < kCastSize; ++index) {
    for (const std::string_view game : kLeaders[index].games) {
      if (IsLevelOf(game, scene)) return index;
    }
  }
  return -1;
}

}  // namespace Menu
