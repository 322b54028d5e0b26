/*
 * Plays at random from a seed and checks after each act that the game's books still balance.
 * RunMonkey alternates acts with checks, hands a level that has been meddled with for long enough
 * to the regular player, to prove that it can still be won, and goes back to the home scene after
 * straying too long. The same game, seed and settings are meant to be used together, since the
 * acts depend on what is on the screen as well as on the draws.
 */
#include "playtest/monkey.h"

#include <random>

#include "core/main_config.h"
#include "core/manager_scenes.h"
#include "kit/transition.h"
#include "menu/bar/bar.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/listeners.h"
#include "platform/input/picking.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "playtest/ledger.h"
#include "playtest/player.h"

namespace {

// In game seconds.
constexpr float kMischiefPerLevel = 25;
constexpr float kLongestAbsence = 6;

class Monkey {
 public:
  explicit Monkey(uint32_t seed) : random_(seed) {}

  void Act() {
    // The bounds add up: 45 in 100 acts are a tap, 13 a double tap, 30 a scribble, 11 use two
    // fingers and 1 is the back key.
    const float choice = Draw(0, 100);
    if (choice < 45) {
      Child::Tap(Target());
    } else if (choice < 58) {
      const Vec2 target = Target();
      Child::Tap(target);
      Child::Tap(target);
    } else if (choice < 88) {
      Scribble();
    } else if (choice < 99) {
      UseTwoFingers();
    } else {
      Child::PressBack();
    }
    Child::Wait(Draw(0, 1) < 0.5f ? 0 : Draw(0, 0.6f));
    // Withdraws a quit that the act may have asked for, so that play goes on.
    Engine::CancelQuit();
  }

 private:
  float Draw(float min, float max) { return std::uniform_real_distribution(min, max)(random_); }

  // Keeps 1% away from the edges, as Child throws for a touch off the screen.
  Vec2 Anywhere() { return Screen::Size() * Vec2{Draw(0.01f, 0.99f), Draw(0.01f, 0.99f)}; }

  /// Even a small child mostly goes for things that look as if they did something.
  Vec2 Target() {
    constexpr int kGlances = 6;
    Vec2 point = Anywhere();
    // Tries up to six points and stops at the first whose node, or a parent of it, listens to
    // touches. If all six fail, the seventh is returned without a look.
    for (int glance = 0; glance < kGlances; ++glance, point = Anywhere()) {
      const Node* node = Picking::NodeAt(point);
      if (node && (node->GetInParents<PointerListener>() || node->GetInParents<DragListener>()))
        break;
    }
    return point;
  }

  void Scribble() {
    Child::Press(Target());
    do {
      Child::MoveTo(Target(), Draw(0.03f, 0.5f));
    } while (Draw(0, 1) < 0.4f);
    Child::Lift();
  }

  void UseTwoFingers() {
    constexpr int kSecondFinger = 1;
    Child::Press(Target());
    // Child knows one finger only, so the second is reported straight to the input, and needs
    // frames run for it by hand.
    Input::ReportFingerDown(kSecondFinger, Target());
    Child::MoveTo(Anywhere(), Draw(0.03f, 0.3f));
    const bool firstLiftsFirst = Draw(0, 1) < 0.5f;
    if (firstLiftsFirst) Child::Lift();
    Input::ReportFingerMove(kSecondFinger, Anywhere());
    Child::Frame();
    Input::ReportFingerUp(kSecondFinger, Anywhere());
    Child::Frame();
    if (!firstLiftsFirst) Child::Lift();
  }

  std::mt19937 random_;  // Its own, so that it leaves the game's draws alone.
};

/// The level that is being played, if it has a player.
Ref<Level> LevelInPlay() {
  const Ref<Level> level = Child::Find<Level>();
  const bool isGame = MainConfig::gameRewards.contains(ManagerScenes::activeScene);
  return level && isGame && !level->gameFinished && !Transition::IsUnderWay() ? level : nullptr;
}

/// The menu takes its bar down when it starts a level. This short cut must too, or the bar's
/// button would lie over the board.
void ReturnTo(const std::string& home) {
  Transition::GoToScene(home, true);
  Child::WaitForScene(home);
  if (Child::Find<Level>() && Menu::Bar::Instance) Destroy(Menu::Bar::Instance->node());
}

bool PlayerCanFinish() {
  // Read before PlayLevel, which may leave the scene.
  const std::string scene = ManagerScenes::activeScene;
  if (!LevelInPlay() || PlayLevel() != Outcome::Stuck) return true;
  Log::Error("The monkey has left {} so that it cannot be finished", scene);
  return false;
}

}  // namespace

bool RunMonkey(uint32_t seed, float minutes, const std::string& home) {
  Monkey monkey(seed);
  Ledger ledger;
  Ref<Level> level;
  double enteredLevel = 0, lastAtHome = Time::Now();
  for (double mischief = 0; mischief < minutes * 60;) {
    const double start = Time::Now();
    monkey.Act();
    // Only time spent in acts counts towards `minutes`; the player's turns and the ways home come
    // on top.
    mischief += Time::Now() - start;
    ledger.Check();

    // Any change of level, also to none, starts the 25 seconds anew.
    if (LevelInPlay() != level) enteredLevel = Time::Now();
    level = LevelInPlay();
    if (level && Time::Now() - enteredLevel > kMischiefPerLevel && !PlayerCanFinish()) return false;

    // Without a home the monkey is never away, so it is never sent back.
    if (home.empty() || ManagerScenes::activeScene == home) lastAtHome = Time::Now();
    if (Time::Now() - lastAtHome > kLongestAbsence && !Scenes::Find("FinishScreen")) {
      ReturnTo(home);
    }
  }
  // A level still open at the end must be winnable too. This comes before the last Check so that
  // its win is in the books.
  const bool finished = PlayerCanFinish();
  ledger.Check();
  ledger.CheckSaveFile();
  return finished;
}
