#include "menu/drop_down/desplegable2.h"
#include "menu/shell.h"

// Each of the pop-up's fifteen buttons, pressed by a finger, opens the real level that its row and
// number name; the back button then brings the child to the same pop-up for the next one.

namespace {

using namespace Shell;

struct Game {
  int character, row;
  std::string name;
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

std::vector<Game> AllGames() {
  std::vector<Game> games;
  for (int character = 0; character < kCastSize; ++character) {
    for (int row = 0; row < Menu::kGamesPerCharacter; ++row) {
      games.push_back({character, row, std::string(Menu::kLeaders[character].games[row])});
    }
  }
  return games;
}

class LevelButtons : public testing::TestWithParam<Game> {};

// On the squarest screen, where the pop-up is smallest.
TEST_P(LevelButtons, OpenTheirLevelsAndBackLeadsToThePopUp) {
  const Game& game = GetParam();
  OpenMenu(game.character, {.screen = {1024, 768}});
  for (int level = 0; level < kLevelsPerGame; ++level) {
    ASSERT_EQ(OpenCharacter(), game.character);
    TapIn(*TheMenu().popUp, fmt::format("Level {}.{}", game.row, level));
    const std::string scene = Menu::LevelSceneName(game.name, level);
    ASSERT_TRUE(Child::WaitForScene(scene)) << scene;
    ASSERT_TRUE(Child::Find<Level>()) << scene;

    TapIn(*Desplegable2::Instance(), "Back");
    ASSERT_TRUE(Child::WaitForScene("Menu")) << "from " << scene;
    Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(Menu, LevelButtons, testing::ValuesIn(AllGames()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
