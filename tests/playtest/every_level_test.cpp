#include <gmock/gmock.h>

#include "app/screen_size.h"
#include "core/manager_scenes.h"
#include "games/numbers/counting/controller.h"
#include "games/numbers/sums/controller.h"
#include "games/paths/flow/controller.h"
#include "games/paths/maze/controller.h"
#include "games/pictures/crossword/controller.h"
#include "games/pictures/jigsaw/controller.h"
#include "games/pictures/memory/controller.h"
#include "games/pictures/tangram/controller.h"
#include "menu/finish/finish_screen.h"
#include "menu/shell.h"
#include "playtest/commands.h"
#include "playtest/monkey.h"
#include "playtest/player.h"

// Every level scene that is registered is tested here, so a new game needs only its player.

namespace {

class EveryLevel : public testing::TestWithParam<std::string> {
 protected:
  void ExpectWinAt(Vec2 screen, uint32_t seed) {
    Child::Open(GetParam(), {.screen = screen, .seed = seed});
    ASSERT_EQ(NameOf(PlayLevel()), "won");
    const std::string next = Child::Find<Level>()->nextLevel;
    EXPECT_TRUE(GetParam().ends_with('4') ? next.empty() : Scenes::Exists(next)) << next;
  }

  /// A finger on the finish screen's next button opens the game's following level, and after the
  /// last one the pop-up of the game's character.
  void ExpectNextLeadsOn() {
    ASSERT_TRUE(Child::WaitUntil([] { return bool(Child::Find<Menu::FinishScreen>()); }, 5));
    Shell::Settle();
    Shell::TapIn(*Child::Find<Menu::FinishScreen>(), "Next");

    std::string next = GetParam();
    if (next.back() - '0' + 1 < kLevelsPerGame) {
      ++next.back();
      ASSERT_TRUE(Child::WaitForScene(next)) << next;
      EXPECT_TRUE(Child::Find<Level>());
    } else {
      ASSERT_TRUE(Child::WaitForScene("Menu"));
      EXPECT_EQ(Shell::OpenCharacter(), Menu::CharacterOfScene(GetParam()));
    }
  }
};

TEST_P(EveryLevel, IsWonAtTheDesignSizeAndNextLeadsOn) {
  ExpectWinAt({1334, 750}, 1);
  ExpectNextLeadsOn();
}
TEST_P(EveryLevel, IsWonOnATablet) { ExpectWinAt({1024, 768}, 2); }
TEST_P(EveryLevel, IsWonOnALongPhone) { ExpectWinAt({2400, 1080}, 3); }
/// The command line takes no narrower screen.
TEST_P(EveryLevel, IsWonOnTheNarrowestScreen) {
  ExpectWinAt(Vec2(kNarrowestWidth, kNarrowestHeight) * 200, 7);
}

TEST_P(EveryLevel, SurvivesTheMonkey) {
  EXPECT_TRUE(MonkeyAround(GetParam(), {.seed = 4}, /*minutes=*/0.7f));
}

TEST_P(EveryLevel, IsLeftByTheBackKey) {
  Child::Open(GetParam(), {.seed = 6});
  Shell::Settle();
  Child::PressBack();
  EXPECT_TRUE(Child::WaitForScene("Menu"));
}

/// However the child has left the level, there is a way out of it: the back key while it plays,
/// and the finish screen's home button once it is over.
TEST_P(EveryLevel, CanBeLeftAfterTheMonkey) {
  Child::Open(GetParam(), {.seed = 6});
  ASSERT_TRUE(RunMonkey(6, /*minutes=*/0.3f, GetParam()));
  Shell::Settle();
  if (ManagerScenes::activeScene != GetParam()) return;  // The child has left by itself.
  if (const auto finish = Child::Find<Menu::FinishScreen>()) {
    Shell::Settle();
    Shell::TapIn(*finish, "Return");
  } else {
    Child::PressBack();
  }
  EXPECT_TRUE(Child::WaitForScene("Menu"));
}

/// A level that is refused goes with its scene while its player waits to move.
TEST(Players, LetARefusedLevelGo) {
  const std::map<std::string, std::function<void(Node&)>> kSpoilers{
      {"Flow0",
       [](Node& scene) { scene.GetAllInChildren<Flow::Controller>()[0]->line_colors.clear(); }},
      {"Crossword0",
       [](Node& scene) { scene.GetAllInChildren<Crosswords::Controller>()[0]->gridImage.clear(); }},
      {"Memory0",
       [](Node& scene) { scene.GetAllInChildren<FindPairs::Controller>()[0]->images.clear(); }},
      {"Tangram0",
       [](Node& scene) { scene.GetAllInChildren<Tangram::Controller>()[0]->formPrefabs.clear(); }},
      {"Puzzle0",
       [](Node& scene) { scene.GetAllInChildren<Puzzle::Controller>()[0]->puzzleImages.clear(); }},
      {"Maze0",
       [](Node& scene) {
         for (Maze::TextAsset& maze : scene.GetAllInChildren<Maze::Controller>()[0]->levels) {
           maze.name += ".gone";
         }
       }},
      {"Operations0",
       [](Node& scene) { scene.GetAllInChildren<Suma::Controller>()[0]->niveles = 0; }},
      {"Counting0",
       [](Node& scene) { scene.GetAllInChildren<Counting::Controller>()[0]->iterations = 0; }},
  };
  Scenes::loaded.Add([&kSpoilers](Node& scene, Scenes::Mode) {
    if (kSpoilers.contains(scene.name)) kSpoilers.at(scene.name)(scene);
  });
  Child::Open("Menu");
  for (const auto& [scene, spoil] : kSpoilers) {
    ManagerScenes::LoadScene(scene);
    Scenes::RunPendingOperations();
    EXPECT_EQ(NameOf(PlayLevel()), "stuck") << scene;
    EXPECT_TRUE(Child::WaitForScene("Menu")) << scene;
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(scene)));
  }
}

TEST(Monkey, SurvivesHalfAnHourFromTheTitleScreen) {
  EXPECT_TRUE(MonkeyAround("", {.seed = 5}, /*minutes=*/30));
}

INSTANTIATE_TEST_SUITE_P(Games, EveryLevel, testing::ValuesIn(LevelScenes()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLevel);

}  // namespace
