#include "menu/shell.h"
#include "platform/time/time.h"

namespace {

bool JingleIsPlaying() {
  return std::ranges::any_of(ManagerSound::EffectsL, [](const auto& sound) {
    return sound->clip.Name() == "splash_jingle";
  });
}

// The first scene's only panel is revealed in 0.35 s, held for 0.7 s and twice the 0.35 s, and
// covered in 0.35 s.
TEST(Splash, ItsJingleWaitsUntilThePanelIsRevealedAndTheTitleFollowsThePanel) {
  Child::Open("");
  const double start = Time::Now();
  EXPECT_FALSE(JingleIsPlaying());
  ASSERT_TRUE(Child::WaitUntil(JingleIsPlaying, 2));
  EXPECT_NEAR(Time::Now() - start, 0.35, 0.05);

  ASSERT_TRUE(Child::WaitUntil([] { return Shell::IsShowing("Lobby"); }, 3));
  EXPECT_NEAR(Time::Now() - start, 2.1 + 0.5, 0.05) << "after the panel and the transition";
}

}  // namespace
