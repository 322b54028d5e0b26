/*
 * Starts five games with a list they need emptied and checks that the level refuses to play. A
 * hook on scene loading does the emptying, and the test then waits for the menu, reads the error
 * log and looks into the analytics log. A new case needs the scene's name, a way to spoil it and a
 * part of the message it should give.
 */
#include <gmock/gmock.h>

#include "games/arcade/safari/controller.h"
#include "games/paths/flow/controller.h"
#include "games/pictures/jigsaw/controller.h"
#include "games/pictures/rotation/controller.h"
#include "games/pictures/tangram/controller.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/storage/files.h"
#include "playtest/child.h"

namespace {

using testing::HasSubstr;

/// A level that its own start refuses: what the scene built is spoilt once the scene is loaded,
/// before its first frame.
struct SpoiltStart {
  std::string scene;
  std::function<void()> spoil;
  std::string fault;
};

class RefusedStart : public testing::TestWithParam<SpoiltStart> {};

template <class T>
T& Only() {
  // at() checks its bound, so a scene without such a controller fails here and gives no stray
  // reference.
  return *Scenes::FindAll<T>().at(0);
}

TEST_P(RefusedStart, IsToldOnceAndSendsNoGameStart) {
  const SpoiltStart& level = GetParam();
  // The hook has to be in place before the scene opens. It also hears the menu load, where there
  // is no controller to spoil, hence the check of the name.
  Scenes::loaded.Add([&level](Node& scene, Scenes::Mode) {
    if (scene.name == level.scene) level.spoil();
  });
  Child::Open(level.scene);
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(HasSubstr(level.fault)));
  // If no log was written, the text is empty and the check passes.
  EXPECT_THAT(Files::Read(AnalyticsLog::Path()).value_or(""), Not(HasSubstr("game_start")));
}

INSTANTIATE_TEST_SUITE_P(
    Games, RefusedStart,
    testing::Values(SpoiltStart{"Puzzle0", [] { Only<Puzzle::Controller>().puzzleImages.clear(); },
                                "it has too few pictures"},
                    SpoiltStart{"Tangram0", [] { Only<Tangram::Controller>().formPrefabs.clear(); },
                                "it has too few forms"},
                    SpoiltStart{"Rotation0",
                                [] { Only<MatchRotation::Controller>().textures.clear(); },
                                "it has no picture"},
                    SpoiltStart{"Safari0", [] { Only<Safari::Controller>().animals.clear(); },
                                "it has no animals"},
                    SpoiltStart{"Flow0", [] { Only<Flow::Controller>().line_colors.clear(); },
                                "with more paths than there is fruit"}),
    [](const testing::TestParamInfo<SpoiltStart>& info) { return info.param.scene; });

}  // namespace
