#include <gmock/gmock.h>

#include <set>

#include "platform/base/log.h"
#include "platform/storage/assets.h"
#include "playtest/player.h"
#include "support/ogg_pages.h"

namespace {

struct SoundsOfScene {
  std::string scene;
  std::vector<std::string> clips;  ///< Of which the level plays at least one.
};

void PrintTo(const SoundsOfScene& sounds, std::ostream* out) { *out << sounds.scene; }

/// A level plays on without a sound that cannot be played: here, sounds whose files claim to last
/// for ages. Each is named once, however often the level plays it.
class DamagedSounds : public testing::TestWithParam<SoundsOfScene> {};

TEST_P(DamagedSounds, AreNamedOnceAndTheLevelIsStillWon) {
  constexpr int64_t kAges = int64_t(1) << 62;
  std::set<std::string> damaged;
  for (const std::string& clip : GetParam().clips) {
    const std::string file = clip + ".ogg";
    Assets::StandIn(file, ClaimingFrames(Assets::Read(file).value(), kAges));
    damaged.insert(fmt::format("The clip {} is damaged: it claims {} frames", file, kAges));
  }
  Child::Open(GetParam().scene);
  EXPECT_EQ(NameOf(PlayLevel()), "won");

  const std::vector<std::string> errors = Log::TakeErrors();
  EXPECT_FALSE(errors.empty());
  std::set<std::string> named;
  for (const std::string& error : errors) {
    EXPECT_TRUE(named.insert(error).second) << "twice: " << error;
    EXPECT_TRUE(damaged.contains(error.substr(0, error.find(',')))) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, DamagedSounds,
    testing::Values(SoundsOfScene{"Flow0", {"kit/sounds/complete"}},
                    SoundsOfScene{"Puzzle0", {"kit/sounds/good"}},
                    SoundsOfScene{
                        "Piano0",
                        {"games/arcade/piano/keys/key1", "games/arcade/piano/keys/key2",
                         "games/arcade/piano/keys/key3", "games/arcade/piano/keys/key4",
                         "games/arcade/piano/keys/key5", "games/arcade/piano/keys/key6",
                         "games/arcade/piano/keys/key7", "games/arcade/piano/keys/key8"}}),
    [](const auto& info) { return info.param.scene; });

}  // namespace
