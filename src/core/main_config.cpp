/*
 * Gives the configuration its values: switches, addresses and the key come from build macros, and
 * MakeRewards turns the rows of kGames into the reward table. The strings and the table are filled
 * during static initialisation, so static initialisers in other source files must not read them:
 * the order between files is not fixed.
 */
#include "core/main_config.h"

#include "build_settings.h"

namespace {

constexpr int kLevelsPerGame = 5;
constexpr float kFirstLevelReward = 45;
constexpr float kRewardPerLevel = 15;

constexpr V4 kX{.x = 1}, kY{.y = 1}, kZ{.z = 1}, kW{.w = 1};

struct GameReward {
  std::string_view game;
  V4 kind;
  bool paysBareName = false;  ///< The name without a level digit pays 1.
  bool lastLevelPaysX = false;
};

// A positional row's third value is paysBareName, so the rows that set only lastLevelPaysX name
// their fields.
constexpr GameReward kGames[] = {
    {"Memory", kX},
    {"Puzzle", kX, true},
    {"Tangram", kX, true},
    {"Counting", kY},
    {"Dots", kY},
    {"Shapes", kY},
    {"Operations", kY},
    {"TracingCharacters", kY},
    {"TracingLines", kY},
    {"Flow", kZ, true},
    {"Maze", kZ, true},
    {"Pipes", kZ, true},
    {.game = "Quiz", .kind = kZ, .lastLevelPaysX = true},
    {.game = "Rotation", .kind = kZ, .lastLevelPaysX = true},
    {.game = "Safari", .kind = kZ, .lastLevelPaysX = true},
    {"Bubbles", kW, true},
    {"Crossword", kW},
    {"Piano", kW, true},
    {"Runner0", kW, true},
    {"Runner1", kW, true},
    {"Runner2", kW, true},
};

std::map<std::string, V4, std::less<>> MakeRewards() {
  // No row yields the bare "Runner", so it is put in here. The numbered runners are games of their
  // own, with levels from "Runner00" to "Runner24".
  std::map<std::string, V4, std::less<>> rewards{{"Runner", kW}};
  for (const GameReward& row : kGames) {
    const std::string game(row.game);
    if (row.paysBareName) rewards[game] = row.kind;
    for (int level = 0; level < kLevelsPerGame; ++level) {
      // Levels 0 to 4 pay 45, 60, 75, 90 and 105 times their kind. "Quiz3" thus pays 90 times kZ,
      // and "Quiz4" 105 times kX.
      const V4 kind = row.lastLevelPaysX && level == kLevelsPerGame - 1 ? kX : row.kind;
      rewards[game + std::to_string(level)] = kind * (kFirstLevelReward + kRewardPerLevel * level);
    }
  }
  return rewards;
}

}  // namespace

bool MainConfig::more_apps_enabled = MARBLEGROVE_MORE_APPS;
bool MainConfig::adds_enabled = MARBLEGROVE_ADS;
bool MainConfig::cross_enabled = MARBLEGROVE_CROSS_PROMOTION;
bool MainConfig::development = MARBLEGROVE_DEVELOPMENT;

std::string MainConfig::flagsUrl = MARBLEGROVE_FLAGS_URL;
std::string MainConfig::buttonCatalogueUrl = MARBLEGROVE_BUTTON_CATALOGUE_URL;
std::string MainConfig::panelCatalogueUrl = MARBLEGROVE_PANEL_CATALOGUE_URL;
std::string MainConfig::privacyUrl = MARBLEGROVE_PRIVACY_URL;
std::string MainConfig::adsKey = MARBLEGROVE_ADS_KEY;

const std::map<std::string, V4, std::less<>> MainConfig::gameRewards = MakeRewards();

// The match is exact: "es" is offered, "ES" and "es-ES" are not.
bool MainConfig::OffersLanguage(std::string_view code) {
  return std::ranges::find(Languages, code) != Languages.end();
}
