/*
 * Plays a level without a game in it to test what levels share: rounds, score, refusal, the
 * progress bar with its flying stars, the guiding hand, transitions and fades. The fixture
 * registers two scenes, opens the one with the level and keeps references to its parts. Tests then
 * act on the level and let time pass through Child, so most expected values belong to a moment,
 * counted from the call before. Errors are taken from the log, where an exact list also proves
 * that nothing else was logged.
 */
#include <gmock/gmock.h>

#include "core/manager_scenes.h"
#include "kit/effects/screen_fx.h"
#include "kit/fade.h"
#include "kit/transition.h"
#include "kit/widgets/level_frame.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/assets.h"
#include "platform/time/time.h"
#include "playtest/child.h"
#include "support/png_chunks.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Makes End and Next callable from the tests and counts what the base class passes on to its
// hooks.
class BareLevel final : public Level {
 public:
  using Level::End;
  using Level::Next;

  // Raised by Next2, so it leaves out the first round.
  int laterRounds = 0;

  /// Of every BareLevel, as a refused one is gone before it could be asked.
  static inline int starts = 0;

 private:
  void Start2() override { ++starts; }
  void Next2() override { ++laterRounds; }
};

class LevelKit : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::Register("Elsewhere", [](Node& scene) { AddCamera(scene); });
    // The builder runs at every opening of the scene and points these references at the new level,
    // so a test may open "Bare" again and go on using them.
    Scenes::Register("Bare", [this](Node& scene) {
      level = scene.AddChild("Level").Add<BareLevel>();
      camera = AddLevelFrame(scene, *level, {Cast::Momo, "", "flow_instruction"});
      hand = AddHand(scene);
    });
    Child::Open("Bare");
    Level::OnEnd.Add([this](Level&) { ++ends; });
  }

  float Fill() const { return level->progress->completionFill->fillAmount; }
  // Put away, the bar rests at a height of 1 or more.
  bool BarShows() const { return level->progress->rect->AnchoredPosition().y < 1; }
  // Looks for the stars themselves, so it also works once the level is gone.
  static size_t FlyingStars() { return Scenes::FindAll<ScreenEffectsCurve>().size(); }

  Ref<BareLevel> level;
  Ref<Camera> camera;
  Ref<Hand> hand;
  int ends = 0;
};

TEST_F(LevelKit, TheLastRoundWinsAndAFinishedLevelStaysFinished) {
  // Calls 1 to 4 begin rounds two to five and the fifth wins. Calls 6 and 7 and the End(false)
  // after them must change nothing, hence one end, four later rounds and a victory.
  for (int round = 0; round < 7; ++round) level->Next();
  level->End(false);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(level->laterRounds, 4);
  EXPECT_EQ(level->currentLevel, 5);
  EXPECT_TRUE(level->victory);

  level->Restart();
  EXPECT_FALSE(level->gameFinished);
  EXPECT_EQ(level->currentLevel, 0);
}

TEST(LevelRefusal, AFaultFoundWhileTheSceneIsBuiltIsToldOnceAndTheLevelNeverStarts) {
  int starts = 0;
  Level::OnStart.Add([&](Level&) { ++starts; });
  Scenes::Register("Spoilt", [](Node& scene) {
    auto& level = scene.AddChild("Level").Add<BareLevel>();
    AddLevelFrame(scene, level, {Cast::Momo, "", "flow_instruction"});
    // Refused while the builder still runs. The first fault is the one told; the second must not
    // add a line to the log.
    level.Refuse("games/spoilt.json", "is damaged");
    level.Refuse("a second fault");
  });
  Child::Open("Spoilt");
  EXPECT_TRUE(Child::WaitForScene("Menu"));
  EXPECT_EQ(starts, 0);
  // Nothing here resets this count, so the check needs a process in which no other BareLevel has
  // started.
  EXPECT_EQ(BareLevel::starts, 0);
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre("The scene \"Spoilt\" cannot be played: games/spoilt.json is damaged"));
}

TEST_F(LevelKit, ARefusalInPlayIsToldAtOnceAndStopsTheLevel) {
  // The conditions are read in order and the first that fails is told, so "unseen" must not appear
  // in the log.
  EXPECT_FALSE(level->Keeps({{true, "kept"}, {false, "it has no board"}, {false, "unseen"}}));
  EXPECT_TRUE(level->Refused());
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre("The scene \"Bare\" cannot be played: it has no board"));
  EXPECT_TRUE(Child::WaitForScene("Menu"));
}

TEST_F(LevelKit, ANeededPictureThatFailsAsItIsDrawnRefusesThePlayButNotTheFinish) {
  const auto spoil = [](const std::string& name) {
    Assets::StandIn(name + ".png", WithWrongPixels(Bitmap(64, 64).EncodePng()));
    // The file passes this check, and its damage comes out when the pixels are read. The frame
    // afterwards gives the level time to react.
    ASSERT_EQ(Sprite::FaultOf(name), std::nullopt);
    Sprite::Load(name).texture->Pixels();
    Child::Frame();
  };
  // After the end the fault is still logged, but the level is not refused and the menu does not
  // come.
  level->End(true);
  spoil("kit/stars/blue");
  EXPECT_FALSE(level->Refused());
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("kit/stars/blue.png is damaged")));
  EXPECT_FALSE(Child::WaitForScene("Menu", 1));

  // Opens a fresh level, still in play, where the same kind of fault does refuse it.
  Child::Open("Bare");
  spoil("kit/hand");
  EXPECT_TRUE(level->Refused());
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("The scene \"Bare\" cannot be played: "
                                             "kit/hand.png is damaged"));
  EXPECT_TRUE(Child::WaitForScene("Menu"));
}

TEST_F(LevelKit, TheScoreStopsAtZeroButTheWayToPraiseDoesNot) {
  int praises = 0;
  Level::OnCongrats.Add([&](Level&) { ++praises; });
  // The score stays at 0 and then shows 45, while the way to praise goes from -10 to 35. That is
  // not yet enough; at 135 praise comes once.
  level->AddScore(-10);
  level->AddScore(45);
  EXPECT_EQ(level->score, 45);
  EXPECT_EQ(praises, 0);
  level->AddScore(100);
  EXPECT_EQ(praises, 1);
}

TEST_F(LevelKit, ACountdownThatRunsOutIsAVictory) {
  level->gameTimeMode = true;
  level->gameTime = 0.5f;
  // The wait overshoots by 0.1 s, so the time left has to stop at 0 and not go below.
  Child::Wait(0.6f);
  EXPECT_TRUE(level->victory);
  EXPECT_EQ(level->gameTime, 0);
}

TEST_F(LevelKit, EachStarAddsItsShareAndThenTheBarLeaves) {
  EXPECT_FALSE(BarShows());
  // Three stars share 0.6, so each adds 0.2. They land a second apart, and waits of 0.95 s from
  // the first landing read the bar at 0.95, 1.9 and 2.85 s, just before the next one.
  level->progress->SetAmount(0.6f, std::vector<Vec3>(3), camera, 1, 2, 1);
  Child::Wait(ScreenFX::Instance()->FlightDuration());
  for (const float fill : {0.2f, 0.4f, 0.6f}) {
    Child::Wait(0.95f);
    EXPECT_NEAR(Fill(), fill, 0.01f);
    EXPECT_TRUE(BarShows());
  }
  Child::Wait(4);
  EXPECT_FALSE(BarShows());
}

TEST_F(LevelKit, WithoutACameraTheBarFillsWithoutAStar) {
  level->progress->SetAmount(0.5f, Vec3{}, Camera::Current());
  EXPECT_EQ(FlyingStars(), 0u);
  Child::Wait(3);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(LevelKit, StarsOutliveTheirLevel) {
  level->progress->SetAmount(1, std::vector<Vec3>(3), camera, 0.2f, 2, 1);
  ManagerScenes::LoadScene("Elsewhere");
  // The stars set off 0.2 s apart, the last about 0.4 s after the call, when the scene has been
  // left. Neither they nor their launch may depend on the level.
  Child::Wait(0.6f);
  EXPECT_EQ(FlyingStars(), 3u);
  Child::Wait(3);
  EXPECT_EQ(FlyingStars(), 0u);
}

TEST_F(LevelKit, ATraceLiftsAtAReleaseAndSkipsAJump) {
  // At 100 a second, after about half a second of pressing, the hand is at 50 after 1 s. It waits
  // at 100, lifted, and moves on unpressed to 150 at 3 s. The jump skips the way from 200 to 500,
  // so 4 s finds it pressed at 550. At 5.3 s it is back at the start.
  hand->node().SetActive(true);
  hand->HoldAndTrace({{{0, 0}},
                      {.pos = {100, 0}, .release = true},
                      {.pos = {200, 0}, .jump = true},
                      {{500, 0}},
                      {{600, 0}}},
                     100, 0);
  const struct {
    float wait, x;
    bool pressed;
  } moments[] = {{1, 50, true}, {1, 100, false}, {1, 150, false}, {1, 550, true}, {1.3f, 0, false}};
  for (const auto& [wait, x, pressed] : moments) {
    Child::Wait(wait);
    EXPECT_NEAR(hand->node().Position().x, x, 8);
    EXPECT_EQ(hand->click_effect->IsActiveSelf(), pressed) << x;
  }
}

TEST_F(LevelKit, AGestureReplacesTheOneBeforeAndKeepsItsOwnRhythm) {
  hand->node().SetActive(true);
  hand->HoldAndTrace({{{0, 0}}, {{1000, 0}}}, 100, 0);
  Child::Wait(1);
  ASSERT_TRUE(hand->click_effect->IsActiveSelf());

  // The drag takes over at once, and the press of the trace lasts until its own.
  hand->HoldAndTravel({100, 300, 0}, {500, 300, 0}, 2);
  // Counted from the call, the hand still presses at 1.1 s, has arrived and let go at 3.1 s, rests
  // there at 3.45 s and is back at the start at 3.55 s.
  const struct {
    float wait, x;
    bool pressed;
  } dragging[] = {{0, 100, true},  {0.9f, 100, true},   {0.2f, 100, true},
                  {2, 500, false}, {0.35f, 500, false}, {0.1f, 100, false}};
  for (const auto& [wait, x, pressed] : dragging) {
    Child::Wait(wait);
    EXPECT_NEAR(hand->node().Position().x, x, 8);
    EXPECT_EQ(hand->click_effect->IsActiveSelf(), pressed) << wait << " s later, at " << x;
  }

  // Two taps and the way between them come round every 6 s.
  hand->ClickTravelClick({200, 100, 0}, {600, 100, 0});
  // At 3 s the hand is halfway, at 400; at 6.5 s it is half a second into the second round, at 200
  // again.
  const struct {
    float wait, x;
  } tapping[] = {{0.5f, 200}, {1, 200}, {1.5f, 400}, {1.5f, 600}, {1, 600}, {1, 200}};
  for (const auto& [wait, x] : tapping) {
    Child::Wait(wait);
    EXPECT_NEAR(hand->node().Position().x, x, 8);
  }
}

TEST_F(LevelKit, AStarLandsOnTheBarsOwnStarWhereverTheCameraLooks) {
  camera->node().SetPosition({4, -2, -10});
  camera->orthographicSize = 7;
  Child::Frame();
  ScreenFX& fx = *ScreenFX::Instance();
  EXPECT_EQ(fx.effectsCamera->node().Position().xy(), Vec2(4, -2));
  EXPECT_EQ(fx.effectsCamera->cam->orthographicSize, 7);

  // Far off the screen, so the test fails if the star does not arrive. The place is taken in the
  // callback, while the star can still be found.
  Vec2 landed{-1000, -1000};
  fx.ParticleCurve({}, camera, {.arrived = [&] {
                     landed = fx.effectsCamera->cam->WorldToScreen(
                         Child::Find<ScreenEffectsCurve>()->node().Position());
                   }});
  level->progress->SetAutohide(false, true, false);
  Child::Wait(fx.FlightDuration() + 0.05f);
  EXPECT_LT(Distance(landed, ScreenPoint(level->progress->star->node())), 2);
}

TEST_F(LevelKit, ASecondCallWhileCoveringOnlyReplacesTheTarget) {
  std::vector<std::string> loads;
  Scenes::loaded.Add([&](Node& scene, Scenes::Mode) { loads.push_back(scene.name); });
  Transition::GoToScene("Bare", true);
  // Leaves the first transition still covering the screen. "Bare" must then not load at all, and
  // the Transition scene must load once.
  Child::Wait(0.2f);
  Transition::GoToScene("Elsewhere", true);
  Child::Wait(3);
  EXPECT_THAT(loads, ElementsAre("Transition", "Elsewhere"));
  EXPECT_FALSE(Child::Find<Transition>());
}

TEST_F(LevelKit, NothingUnderATransitionTakesAPress) {
  int presses = 0;
  const RoundButton button = AddRoundButton(AddCanvas(Scenes::Active(), "Buttons"), "Button",
                                            {.size = {200, 200}}, Palette::kBlue);
  button.button->clicked.Add([&] { ++presses; });
  Child::Frame();
  Child::Tap("Button");
  Transition::GoToScene("Elsewhere", false);
  // No frame passes after the call, so presses have to be blocked from that moment.
  Child::Tap("Button");
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(Child::WaitForScene("Elsewhere"));
}

TEST_F(LevelKit, AFadeRisesHoldsAndReturns) {
  Fade& fade = AddFade(AddCanvas(Scenes::Active(), "Fading"));
  std::vector<double> times;
  const Action note = [&times, start = Time::Now()] { times.push_back(Time::Now() - start); };
  // One second up, two held and one back put the three notes at 1, 3 and 4 s. The wait of 2 s
  // lands in the hold, where the image is fully black.
  fade.FadeToBlack(Fade::Option::Standard, {1, 2, note, note, note});
  Child::Wait(2);
  EXPECT_EQ(fade.imageStandard->color, kBlack);
  Child::Wait(3);
  EXPECT_THAT(times, ElementsAre(DoubleNear(1, 0.05), DoubleNear(3, 0.05), DoubleNear(4, 0.05)));
  EXPECT_FALSE(fade.imageStandard->IsEnabled());
}

}  // namespace
