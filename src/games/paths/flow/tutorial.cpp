/*
 * Guides the child with a moving hand on boards that teach something. LoadTutorial compares the
 * loaded board with the tutorial boards, starts a gesture and subscribes a handler that hides the
 * hand once the child has done the step. Handlers remove themselves, so a lesson does not react to
 * later paths. Other boards get no hand from here.
 */
#include "games/paths/flow/controller.h"
#include "platform/render/screen.h"

namespace Flow {
namespace {

constexpr float kDragTime = 2;

/// A traced line takes this long for the height of the screen.
constexpr int kSecondsPerScreen = 3;

}  // namespace

void Controller::LoadTutorial() {
  if (loadedLevel_ == tutorial1) {
    ShowDrag({0, 0}, {0, 3});
    EventFinishPath.Add(this, &Controller::DisableHandPath);
  } else if (loadedLevel_ == tutorial2) {
    // No gesture is started, so the hand keeps its default state.
    ShowHand(true);  // The scene has put it on the character.
    // Either a press on the character or a finished board ends this lesson.
    EventClickSpine.Add(this, &Controller::DisableHandSpine);
    EventFinishGrid.Add(this, &Controller::DisableHandSpine);
  } else if (loadedLevel_ == tutorial3) {
    ShowDrag({2, 0}, {2, 4});
    EventFinishPath.Add(this, &Controller::Tutorial3Step1);
  } else if (loadedLevel_ == tutorial4) {
    ShowTrace({{1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 3}});
    EventFinishPath.Add(this, &Controller::DisableHandPath);
  } else if (loadedLevel_ == tutorial5) {
    // The hand lets go at the end of the top row, then traces the bottom row back from (3, 3),
    // since the line crosses between the rows through a portal.
    ShowTrace({{0, 0}, {0, 3}, {3, 3}, {3, 0}}, GridCell{0, 3});
    EventFinishPath.Add(this, &Controller::DisableHandPath);
  }
}

// The straight line that was shown first is in the other pair's way: now show how to bend it.
void Controller::Tutorial3Step1() {
  // Removed first, so that the next finished path reaches DisableHandPath alone.
  EventFinishPath.Remove(this, &Controller::Tutorial3Step1);
  // The bend is only worth showing if the path just drawn was number 0 and others are still open.
  if (clickedPath_ != 0 || routes_.AreAllCompleted()) return ShowHand(false);
  ShowTrace({{2, 1}, {0, 1}, {0, 3}, {2, 3}, {2, 4}});
  EventFinishPath.Add(this, &Controller::DisableHandPath);
}

void Controller::DisableHandPath() {
  ShowHand(false);
  EventFinishPath.Remove(this, &Controller::DisableHandPath);
}

void Controller::DisableHandGrid() {
  ShowHand(false);
  EventFinishGrid.Remove(this, &Controller::DisableHandGrid);
}

void Controller::DisableHandSpine() {
  ShowHand(false);
  // Both subscriptions go, whichever event came first; the other would otherwise hide the hand
  // during a later lesson.
  EventClickSpine.Remove(this, &Controller::DisableHandSpine);
  EventFinishGrid.Remove(this, &Controller::DisableHandSpine);
}

void Controller::ShowHand(bool shown) {
  if (hand) hand->node().SetActive(shown);
}

void Controller::ShowDrag(GridCell from, GridCell to) {
  ShowHand(true);
  if (hand) hand->HoldAndTravel(ScreenPointOf(from), ScreenPointOf(to), kDragTime);
}

void Controller::ShowTrace(const std::vector<GridCell>& cells, std::optional<GridCell> liftAt) {
  std::vector<Hand::PosInfo> path;
  for (const GridCell cell : cells) {
    // An empty liftAt equals no cell, so the hand then holds on all the way.
    path.push_back({.pos = ScreenPointOf(cell), .release = cell == liftAt});
  }
  ShowHand(true);
  // In pixels a second: a screen 1000 pixels high gives 333.
  const int speed = static_cast<int>(Screen::Height()) / kSecondsPerScreen;  // Whole pixels.
  if (hand) hand->HoldAndTrace(path, speed, 0);
}

}  // namespace Flow
