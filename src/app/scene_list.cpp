/*
 * Decides which scenes can be loaded by name and which of them a run may begin with.
 * RegisterScenes calls the registration of each group of scenes in turn. IsPlace and
 * PlacesBesideLevels read one private list, so the check of a name and the message about a refused
 * one cannot disagree. Levels are not in that list; they are recognised by having a character in
 * the menu.
 */
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "core/main_config.h"
#include "games/arcade/bubbles/scene.h"
#include "games/arcade/farm/scene.h"
#include "games/arcade/piano/scene.h"
#include "games/arcade/runner/scene.h"
#include "games/arcade/safari/scene.h"
#include "games/arcade/simon/scene.h"
#include "games/numbers/counting/scene.h"
#include "games/numbers/shapes/scene.h"
#include "games/numbers/sums/scene.h"
#include "games/paths/dots/scene.h"
#include "games/paths/flow/scene.h"
#include "games/paths/maze/scene.h"
#include "games/paths/pipes/scene.h"
#include "games/paths/tracing/scene.h"
#include "games/pictures/crossword/scene.h"
#include "games/pictures/jigsaw/scene.h"
#include "games/pictures/memory/scene.h"
#include "games/pictures/quiz/scene.h"
#include "games/pictures/rotation/scene.h"
#include "games/pictures/tangram/scene.h"
#include "kit/transition.h"
#include "menu/characters.h"
#include "menu/scenes.h"
#include "meta/scenes.h"
#include "promo/scene.h"

// Has to run before a scene name is looked up. App::Start registers kFirstScene itself, which is
// why Run exempts that name from the lookup.
void App::RegisterScenes() {
  RegisterTransitionScenes();
  Menu::RegisterScenes();
  Menu::RegisterMetaScenes();
  RegisterAdvertisementScene();

  // The games.
  Counting::RegisterScenes();
  Suma::RegisterScenes();
  Geometria::RegisterScenes();
  Dots::RegisterScenes();
  Flow::RegisterScenes();
  Crosswords::RegisterScenes();
  Quiz::RegisterScenes();
  FindPairs::RegisterScenes();
  MatchRotation::RegisterScenes();
  Puzzle::RegisterScenes();
  Tangram::RegisterScenes();
  Runner::RegisterScenes();
  Bubbles::RegisterScenes();
  Piano::RegisterScenes();
  Safari::RegisterScenes();
  Tracing::RegisterScenes();
  Maze::RegisterScenes();
  Pipes::RegisterScenes();
  Simon::RegisterScenes();
  Farm::RegisterScenes();
}

namespace {

/// "Memory" and "Crosswords" are where a restart of those games leads.
std::vector<std::string_view> Places() {
  // The views point at string literals and a constant array, so they stay valid after the function
  // returns. A name built at run time would not.
  std::vector<std::string_view> places = {App::kFirstScene, "Lobby", "Menu", "Map",
                                          "Tamagochi",      "Simon", "Farm", "Memory",
                                          "Crosswords"};
  if (MainConfig::development) places.push_back("MazeEditor");  // A tool for making mazes.
  return places;
}

}  // namespace

bool App::IsPlace(std::string_view scene) {
  const std::vector<std::string_view> places = Places();
  // Character indexes start at 0, so only a negative answer means that the scene is no level.
  return std::ranges::find(places, scene) != places.end() || Menu::CharacterOfScene(scene) >= 0;
}

std::string App::PlacesBesideLevels() {
  const std::vector<std::string_view> places = Places();
  // Joins all but the last with commas: A, B and C give "A, B or C". It needs a list that is not
  // empty, which the fixed names ensure.
  return fmt::format("{} or {}", fmt::join(places.begin(), places.end() - 1, ", "), places.back());
}
