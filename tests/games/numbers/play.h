/*
 * Shared fixture of the number game tests. Open must come first: it loads the scene, finds the
 * controller and subscribes to the two answer events, which fill `answers` in the order they come.
 * The remaining helpers turn nodes into screen points for gestures, or compare positions to tell
 * where items and the tutorial's hand are.
 */
#pragma once

#include <gmock/gmock.h>

#include "games/numbers/drag_and_drop.h"
#include "games/numbers/game.h"
#include "playtest/child.h"

/// One of the number games, open and with its first round laid out.
template <class Controller>
class NumberGameTest : public testing::Test {
 protected:
  static constexpr Vec2 kNowhere{20, 730};

  void Open(const std::string& scene, const Child::Setup& setup = {}) {
    Child::Open(scene, setup);
    game = Child::Find<Controller>();
    Level::OnAnswerGood.Add(&*game, [this](Level&) { answers.push_back(true); });
    Level::OnAnswerWrong.Add(&*game, [this](Level&) { answers.push_back(false); });
    Settle();
  }

  // A tenth of a second more than the journey, so that an item sent off just before has arrived.
  static void Settle() { Child::Wait(NumberGames::DragItem::kTravelTime + 0.1f); }
  static void Drag(const Node& from, Vec2 to) { Child::Drag(ScreenPoint(from), to); }
  static void Drag(const Node& from, const Node& to) { Drag(from, ScreenPoint(to)); }
  // Leaves the finger down, so the caller has to lift it.
  static void Hold(const Node& item, Vec2 at) {
    Child::Press(ScreenPoint(item));
    Child::MoveTo(at);
  }
  static bool IsAt(const Node& node, Vec3 place) {
    return Distance(node.Position(), place) < 0.01f;
  }

  void Confirm() { Child::Tap("Confirm"); }
  void AwaitRound() {
    // A failed ASSERT leaves this helper, but the calling test goes on.
    ASSERT_TRUE(Child::WaitUntil([this] { return game->AwaitsAnswer(); }, 3));
  }
  bool HandShows() const { return game->manoTutorial->node().IsActiveInScene(); }
  bool HandIsOn(const Node& node) const {
    return HandShows() && IsAt(game->manoTutorial->node(), node.Position());
  }

  Ref<Controller> game;
  std::vector<bool> answers;
};
