/*
 * Checks which course files the runner accepts, and then runs whole levels with simulated swipes.
 * RunnerPlay opens a scene and waits until the player moves; the tests then step through frames
 * and read positions, lives and live segments from the controller. RunnerCourse and
 * RunnerFrameRate repeat a run over worlds, levels, swipe timings and frame rates.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/arcade/runner/course.h"
#include "menu/finish/finish_screen.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "playtest/child.h"
#include "playtest/players/runner_player.h"

namespace Runner {
namespace {

using RunnerPlayer::kDown;
using RunnerPlayer::kUp;
using RunnerPlayer::Swipe;

// Indexed by the first digit of a scene's name: Runner14 is world 1, desert, at level 4.
constexpr const char* kWorlds[]{"meadow", "desert", "snow"};

TEST(RunnerSegments, ADrawPicksTheFirstChanceThatReachesAboveIt) {
  // The chances are added up until the sum exceeds the draw. With 0.5 and 0.5, a draw of 0.5 does
  // not lie below the first sum, so the second is picked. With 0.2 and 0.2 the sum ends at 0.4,
  // and a draw of 0.9 falls back to the first. A chance of 0 adds nothing, so 0.1 skips it and
  // lands on 0.3.
  const struct {
    std::vector<float> chances;
    float draw;
    size_t picked;
  } kCases[]{
      {{0.5f, 0.5f}, 0, 0},    {{0.5f, 0.5f}, 0.49f, 0},   {{0.5f, 0.5f}, 0.5f, 1},
      {{0.5f, 0.5f}, 1, 0},  // Nothing lies above 1: the first stands in.
      {{0.2f, 0.2f}, 0.9f, 0}, {{0, 0.3f, 0.7f}, 0.1f, 1}, {{1}, 0.99f, 0},
  };
  for (const auto& [chances, draw, picked] : kCases) {
    const SegmentsChances pool{.prefabs = std::vector<Template>(chances.size()),
                               .chances = chances};
    EXPECT_EQ(pool.IndexFor(draw), picked) << draw;
  }
}

TEST(RunnerSegments, AFileThatCannotLayACourseIsRefusedWithTheReason) {
  const std::string ground(24, '#');
  // Builds a segment of five rows: the last is the ground, and the second holds a point if asked
  // for.
  const auto chart = [](const char* name, const std::string& bottom, bool point = false,
                        int fromLevel = 0) {
    return fmt::format(R"("{}": {{"fromLevel": {}, "rows": [".", "{}", ".", ".", "{}"]}})", name,
                       fromLevel, point ? "*" : ".", bottom);
  };
  const auto file = [](const std::string& openings, const std::string& meadow) {
    // Doubled braces print as one, so each argument ends up inside an object of its own.
    return fmt::format(R"({{"openings": {{{}}}, "meadow": {{{}}}}})", openings, meadow);
  };
  const std::string openings = chart("Start", ground) + "," + chart("Jump", ground);
  // A pool needs a segment without a point and one with a point. Log alone is refused below, and
  // so is a Carrot that comes only from level 1.
  const std::string pools = chart("Log", ground) + "," + chart("Carrot", ground, true);
  constexpr const char* kOpening[]{"Start", "Jump"};
  // Its single column is even shorter than the ground refused for Jump below, so an empty fault
  // shows that segments of later levels are not judged.
  const std::string unreached = chart("Later", "#", false, 1);  // Not reached at level 0.
  EXPECT_EQ(
      ReadCourse(LevelFile::Parse(file(openings, pools + "," + unreached)), "meadow", 0, kOpening)
          .fault,
      "");

  // Each case spoils one thing and keeps the rest good, so that the reason is sure to come from
  // it. The ground of Bog has 5 + 19 = 24 columns, as long as a good one, which leaves its kind of
  // ground as the fault.
  const struct {
    std::optional<std::string> file;
    const char* fault;
  } kCases[]{
      {std::nullopt, "is missing"},
      {R"({"openings": )", "is damaged"},
      {"{}", "has no opening \"Start\""},
      {file(chart("Start", ground), pools), "has no opening \"Jump\""},
      {file(chart("Start", ground) + R"(, "Jump": {"rows": ["#"]})", pools), "is not 5 rows"},
      {file(chart("Start", ground) + "," + chart("Jump", "###"), pools), "\"Jump\" is shorter"},
      {file(chart("Start", std::string(24, '.')) + "," + chart("Jump", ground), pools),
       "\"Start\" has ground that is neither"},
      {file(openings, pools + "," + chart("Bog", "#####" + std::string(19, '-'))),
       "\"Bog\" has ground that is neither"},
      {file(openings, chart("Log", ground)), "lacks segments"},
      {file(openings, chart("Log", ground) + "," + chart("Carrot", ground, true, 1)),
       "lacks segments"},
  };
  for (const auto& [text, fault] : kCases) {
    EXPECT_THAT(ReadCourse(LevelFile::Parse(text), "meadow", 0, kOpening).fault,
                testing::HasSubstr(fault))
        << text.value_or("(missing)");
  }
}

TEST(RunnerSegments, ALevelWhoseCourseCannotBeLaidGoesBackToTheMenu) {
  Scenes::loaded.Add([](Node& scene, Scenes::Mode) {
    for (Controller* game : scene.GetAllInChildren<Controller>()) {
      game->Refuse(kChartsFile, "is missing");
    }
  });
  Child::Open("Runner10");
  // A refused level never gets a player, so nothing may rely on one here.
  EXPECT_FALSE(Controller::Instance->player);
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(
                  testing::AllOf(testing::HasSubstr("Runner10"), testing::HasSubstr(kChartsFile))));
}

class RunnerPlay : public testing::Test {
 protected:
  void Open(const std::string& scene, const Child::Setup& setup = {}) {
    Child::Open(scene, setup);
    game = Controller::Instance;
    ASSERT_TRUE(Child::WaitUntil([&] { return game->player_moves; }));
  }

  Vec2 Feet() const { return game->player->node().Position().xy(); }

  void RunToTheLessonOfDropping() {
    // Plays without delay until the game waits for a swipe down. The loop also ends after 60
    // seconds, and the assert tells the two apart.
    while (!game->OnSwipeDown && Time::Now() < 60) {
      RunnerPlayer::MakeMove(*game, 0);
      Child::Frame();
    }
    ASSERT_TRUE(game->OnSwipeDown);
  }

  Ref<Controller> game;
};

/// World, level, and how late every swipe comes.
class RunnerCourse : public RunnerPlay,
                     public testing::WithParamInterface<std::tuple<int, int, float>> {};

TEST_P(RunnerCourse, EverySegmentIsPassedWithoutAHitOrAMissedPoint) {
  const auto [world, level, lateness] = GetParam();
  Open(fmt::format("Runner{}{}", world, level), {.frameTime = 1 / 30.f});
  game->points = 1000;  // Or the run would end before every segment has come up.

  // Names of the segments that this level can draw, each crossed off once it has been passed.
  // ReadCourse gets no openings here, so none are asked for.
  std::set<std::string> waiting;
  for (const Chart& chart :
       ReadCourse(LevelFile::Read(kChartsFile), kWorlds[world], level, {}).reached) {
    waiting.insert(chart.name);
  }
  while (!waiting.empty() && Time::Now() < 1500) {
    RunnerPlayer::MakeMove(*game, lateness);
    Child::Frame();
    for (const Ref<Node>& segment : game->segments_alive) {
      const float start = segment->Position().x;
      // Lives are checked as soon as the feet are past the segment's start, points only past its
      // end. A segment of length 24 that starts at 10 is crossed off once the feet reach 34.
      if (start < Feet().x) ASSERT_EQ(game->lifes_current, 3) << "in or after " << segment->name;
      if (start + segment->Get<Segment>()->length > Feet().x) continue;
      waiting.erase(segment->name);
      for (const Point* point : segment->GetAllInChildren<Point>()) {
        // Taking a point switches its collider off, so one still on behind the player was missed.
        ASSERT_FALSE(point->collider->IsEnabled()) << "missed in " << segment->name;
      }
    }
  }
  // Compared with an empty set so that a failure prints the names left over.
  EXPECT_EQ(waiting, std::set<std::string>());
}

// Range leaves out its end, so this is worlds 0 to 2, three levels each, with early and late
// swipes: 18 runs.
INSTANTIATE_TEST_SUITE_P(Runner, RunnerCourse,
                         testing::Combine(testing::Range(0, 3), testing::Values(0, 2, 4),
                                          testing::Values(-0.15f, 0.15f)));

class RunnerFrameRate : public RunnerPlay, public testing::WithParamInterface<int> {};

TEST_P(RunnerFrameRate, AJumpIsAsHighAndAsLong) {
  Open("Runner02", {.frameTime = 1.f / GetParam()});
  Swipe(kUp);
  const Vec2 start = Feet();
  float peak = start.y;
  // Lets the feet leave the ground first; otherwise the wait below would end at once, as they are
  // still within 0.05 of the start.
  Child::Wait(0.2f);
  Swipe(kUp);  // In the air it does nothing.
  ASSERT_TRUE(Child::WaitUntil([&] {
    peak = std::max(peak, Feet().y);
    return Feet().y < start.y + 0.05f;
  }));
  EXPECT_NEAR(peak - start.y, 3.15f, 0.1f);
  // Distance over speed gives the seconds in the air, which must be about 1.3 at 30, 60 and 120
  // frames alike.
  EXPECT_NEAR((Feet().x - start.x) / game->speed, 1.3f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Runner, RunnerFrameRate, testing::Values(30, 60, 120));

TEST_F(RunnerPlay, AChildWhoOnlyWatchesLosesAHeartAtATimeAndThenTheRun) {
  Open("Runner14");
  // The number of hearts left is also the index of the one just lost: after the first of three
  // hits, 2 remain and heart 2 is empty. The player is inmortal for a while after each hit, which
  // marks where one ends and the next can come.
  for (const int left : {2, 1, 0}) {
    ASSERT_TRUE(Child::WaitUntil([&] { return game->inmortal; }));
    EXPECT_EQ(game->lifes->lifes[left]->sprite, game->lifes->life_empty);
    ASSERT_TRUE(Child::WaitUntil([&] { return !game->inmortal; }));
    EXPECT_EQ(game->lifes_current, left);
  }
  EXPECT_TRUE(game->gameFinished);
  EXPECT_TRUE(Child::Find<Menu::FinishScreen>());
  EXPECT_FALSE(Menu::FinishScreen::game_result_victory);
}

TEST_F(RunnerPlay, WildSwipingNeverWedgesThePlayerOrDropsHimOutOfTheWorld) {
  Open("Runner03", {.frameTime = 1 / 30.f});
  // The many points and inmortal keep the run from ending, so all 300 rounds can be played.
  game->points = 1000;
  game->inmortal = true;
  for (int round = 0; round < 300; ++round) {
    const float from = Feet().x;
    Swipe(Random::Chance(0.7f) ? kUp : kDown);
    Child::Wait(Random::Float(1.5f, 2));
    // Less than one unit of progress in at least 1.5 seconds means that he is stuck.
    ASSERT_GT(Feet().x, from + 1);
    ASSERT_GT(Feet().y, -5);
  }
}

TEST_F(RunnerPlay, AnInstructionWaitsForItsOwnSwipeAndThePlankClosesBehind) {
  Open("Runner00");
  RunToTheLessonOfDropping();
  const Vec2 halted = Feet();
  // The plank under the feet, fetched now because the probe would find something else after the
  // drop.
  const Ref<Collider> plank = game->player->Probe(game->floorDetectionDistance)->collider;
  Swipe(kUp);
  // A drag down over 0.19 of the screen's height. Neither it nor the swipe up may release the
  // halted player.
  Child::Drag(Screen::Size() * 0.5f, Screen::Size() * Vec2{0.5f, 0.31f});
  Child::Wait(1);
  EXPECT_NEAR(Distance(Feet(), halted), 0, 0.3f);

  Swipe(kDown);
  // The drop works by switching off the plank's collider; it has to come back soon after, or the
  // plank would stay open.
  EXPECT_FALSE(plank->IsEnabled());
  Child::Wait(0.8f);
  EXPECT_TRUE(plank->IsEnabled());
  const float ground = Feet().y;
  EXPECT_LT(ground, halted.y - 2);

  // On the ground below there is no plank to open, so a second swipe down must not sink him.
  Swipe(kDown);
  Child::Wait(0.5f);
  EXPECT_NEAR(Feet().y, ground, 0.02f);
}

TEST_F(RunnerPlay, APlankThatIsGoneNeedsNoClosing) {
  Open("Runner00");
  RunToTheLessonOfDropping();
  Node& plank = game->player->Probe(game->floorDetectionDistance)->collider->node();
  Swipe(kDown);
  // Destroyed while it is open, before the delayed closing comes. The closing must notice this and
  // log nothing, and the player must still land.
  Destroy(plank);
  Child::Wait(1);
  EXPECT_TRUE(game->player->Grounded());
  EXPECT_TRUE(Log::TakeErrors().empty());
}

}  // namespace
}  // namespace Runner
