/*
 * Spoils one setting of a number game at a time and expects the game to refuse to play, log one
 * error with the scene's name and return to the menu. The cases pair a scene with a function that
 * changes its controller.
 */
#include <gmock/gmock.h>

#include "games/numbers/counting/controller.h"
#include "games/numbers/shapes/controller.h"
#include "games/numbers/sums/controller.h"
#include "playtest/child.h"

namespace {

template <class Controller>
Controller& The() {
  return *Child::Find<Controller>();
}

TEST(NumberGameSettings, ThoseThatCannotBePlayedAreRefusedByTheSceneName) {
  const struct {
    const char* scene;
    void (*spoil)();
  } cases[] = {
      {"Operations3", [] { The<Suma::Controller>().maxSum = 2; }},
      {"Operations1", [] { The<Suma::Controller>().Numbers.resize(6); }},
      {"Operations1", [] { The<Suma::Controller>().escullPos = 3; }},
      {"Counting1", [] { The<Counting::Controller>().maxBars = 3; }},
      {"Counting2", [] { The<Counting::Controller>().tutorial = true; }},
      {"Shapes2", [] { The<Geometria::Controller>().FiguresPrefabs.resize(5); }},
      {"Shapes1", [] { The<Geometria::Controller>().tutorial = true; }},
      {"Shapes3", [] { The<Geometria::Controller>().incrementaDif = true; }},
  };
  Child::Open("Shapes0");
  for (const auto& [scene, spoil] : cases) {
    Scenes::Load(scene, Scenes::Mode::Single);
    Scenes::RunPendingOperations();
    // The order matters: the pending load has to run first, so that there is a controller to
    // change, and the change has to come before the frame in which the game looks at its settings.
    spoil();
    Child::Frame();
    EXPECT_FALSE(The<NumberGames::Game>().AwaitsAnswer()) << scene;
    EXPECT_TRUE(Child::WaitForScene("Menu")) << scene;
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(scene)));
  }
}

}  // namespace
