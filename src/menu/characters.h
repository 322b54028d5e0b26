#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/widgets/level_frame.h"

namespace Menu {

inline constexpr int kGamesPerCharacter = 3;

/// One of the cast, and the games it leads, in the order of the pop-up's rows.
struct Leader {
  std::string_view id;  ///< Names its home, its label and its narrations.
  std::array<std::string_view, kGamesPerCharacter> games;
};

/// In the carousel's order. A position here is what the menu calls a character's index.
inline constexpr std::array<Leader, kCastSize> kLeaders{{
    {"olu", {"Crossword", "Bubbles", "Piano"}},
    {"rumi", {"Memory", "Quiz", "Safari"}},
    {"fenna", {"Rotation", "Puzzle", "Tangram"}},
    {"pipo", {"Runner0", "Runner1", "Runner2"}},
    {"bako", {"Counting", "Operations", "Shapes"}},
    {"momo", {"Maze", "Flow", "Pipes"}},
    {"lulu", {"TracingCharacters", "TracingLines", "Dots"}},
}};

/// "Flow" and 3 give "Flow3". Levels count from 0.
std::string LevelSceneName(std::string_view game, int level);
bool IsLevelOf(std::string_view game, std::string_view scene);

/// The index of the character that leads a level scene, or -1 for any other scene.
int CharacterOfScene(std::string_view scene);

}  // namespace Menu
