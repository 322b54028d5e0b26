/*
 * Moves the walker through the maze by swipes and keys, and keeps the trail behind it. Both inputs
 * go through TryMove, which starts a step only when a move is awaited and the way is open.
 * PlayerMove then animates one step, updates the trail and the cell, and may start the next step
 * itself. In trailInfo_ each cell on the trail has its number in the walk, and 0 means that it is
 * not on the trail.
 */
#include "core/helpers/routines.h"
#include "core/manager_sound.h"
#include "games/paths/maze/controller.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace Maze {
namespace {

using Direction = Controller::Direction;
using enum Direction;

constexpr int kLastCell = Controller::kLongestWalk - 1;
constexpr int kWaysAtAFork = 3;

struct Swipe {
  int fingerId;
  Vec2 startPos;
  double startTime;
};

// The longer axis wins. An exact diagonal counts as vertical, so (3, 3) is UP.
Direction DirectionOf(Vec2 offset) {
  if (std::abs(offset.x) > std::abs(offset.y)) return offset.x > 0 ? RIGHT : LEFT;
  return offset.y > 0 ? UP : DOWN;
}

}  // namespace

Sequence Controller::CheckSwipes() {
  for (std::optional<Swipe> swipe;; co_await NextFrame()) {
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase == Touch::Phase::Began) swipe = {touch.fingerId, touch.position, Time::Now()};
      // Only the finger that touched down last is followed. The swipe counts as soon as it is long
      // enough, without waiting for the finger to lift, and resetting it allows one move per
      // touch.
      if (!swipe || swipe->fingerId != touch.fingerId) continue;
      const Vec2 offset = touch.position - swipe->startPos;
      if (Time::Now() - swipe->startTime > maxSwipeTime || offset.Length() < minSwipeDist) continue;
      swipe.reset();
      TryMove(DirectionOf(offset));
    }
  }
}

void Controller::CheckKeys() {
  constexpr Pair<Key, Direction> kKeys[]{
      {Key::Left, LEFT}, {Key::Right, RIGHT}, {Key::Up, UP}, {Key::Down, DOWN}};
  for (const auto& [key, direction] : kKeys) {
    if (Input::WentDown(key)) TryMove(direction);
  }
}

void Controller::TryMove(Direction direction) {
  if (IsWaitingForAMove() && CanMove(direction)) Move(direction);
}

bool Controller::CanMove(Direction direction) const {
  if (!IsPlaying()) return false;
  // A grid cell holds its row first, so y comes before x.
  const auto [y, x] = playerCell_;
  switch (direction) {
    case RIGHT:
      return !maze_->GetVertical(x, y) && x != kLastCell && x + 1 < maze_->width;
    case LEFT:
      return !maze_->GetVertical(x - 1, y) && x != 0;
    case UP:
      return !maze_->GetHorizontal(x, y + 1) && y != kLastCell && y + 1 < maze_->height;
    case DOWN:
      return !maze_->GetHorizontal(x, y) && y != 0;
  }
  Log::Warning("Unkown direction!");
  return false;
}

// In a corridor the way back and the way on make two. A third open way is a choice that is left to
// the player.
bool Controller::OnlyOption() const {
  return std::ranges::count_if(kDirections, [this](Direction way) { return CanMove(way); }) <
         kWaysAtAFork;
}

void Controller::Move(Direction direction) {
  if (hand) Destroy(std::exchange(hand, {})->node());
  step_ = StartSequence(PlayerMove(direction));
}

Sequence Controller::PlayerMove(Direction direction) {
  ManagerSound::PlayEffect(playerMovement);
  stepped(direction);
  const GridCell target = playerCell_ + StepOf(direction);
  const Vec2 from = CenterOf(playerCell_), to = CenterOf(target);
  const int here = trailInfo_[playerCell_];
  if (trailInfo_[target] == 0) trailInfo_[target] = here + 1;

  // A step onto the trail forgets whatever came after that cell. Walking back drags the trail's
  // end along; any other step draws a new one.
  const int there = trailInfo_[target];
  std::ranges::replace_if(trailInfo_, [there](int number) { return number > there; }, 0);
  if (there != here - 1) trail->points.push_back(from);
  co_await Routines::While(1 / playerSpeed, [&](float t) {
    trail->points.back() = Lerp(from, to, t);
    player->SetPosition(trail->points.back());
  });
  // The trail keeps as many points as the number of the cell reached. From cell 5 back to 4, the
  // fifth point slides onto the fourth and is dropped. From 5 across to 2, a sixth point draws the
  // step, and then the last four go.
  trail->points.resize(there);
  playerCell_ = target;

  // Walks on through a corridor, but stops at a fork, a bend, a dead end or the goal. It needs the
  // new playerCell_, from which CanMove judges.
  if (!IsOnGoal() && OnlyOption() && CanMove(direction)) Move(direction);
}

void Controller::DebugPlayer() const {
  constexpr const char* kNames[]{"right", "left", "up", "down"};
  Log::Debug("Player: {} : {}", playerCell_.Second, playerCell_.First);
  for (const Direction way : kDirections) {
    Log::Debug("Maze {}: {}", kNames[static_cast<int>(way)], CanMove(way) ? "True" : "False");
  }
}

}  // namespace Maze
