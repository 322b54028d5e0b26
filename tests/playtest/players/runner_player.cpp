/*
 * Turns what lies ahead into swipes with a place and a direction, and makes the nearest one when
 * the runner is about to reach it. `TargetsFrom` gathers the places, `MakeMove` picks one and
 * times it, and `BeginSwipe` leaves the finger down so that the lift can fall on the right moment.
 */
#include "playtest/players/runner_player.h"

#include "platform/render/screen.h"
#include "playtest/player.h"

namespace RunnerPlayer {
namespace {

// In seconds before the thing is reached.
constexpr float kJumpLead = 0.65f, kDropLead = 0.95f, kTooLate = 0.25f;
// How long the finger travels in a swipe, and how long it rests afterwards.
constexpr float kFingerTime = 0.1f;

/// Further above or below the feet than this, a thing belongs to another floor.
constexpr float kOtherFloor = 1.5f;

struct Target {
  float x;
  Way way;
};

// Screen heights grow upwards here: kUp goes from 0.35 to 0.65 of the height, kDown the other way.
// The caller must lift.
void BeginSwipe(Way way) {
  const float reach = way == kUp ? 0.15f : -0.15f;
  Child::Press(Screen::Size() * Vec2{0.5f, 0.5f - reach});
  Child::MoveTo(Screen::Size() * Vec2{0.5f, 0.5f + reach}, kFingerTime);
}

/// The plank that a point lies on or floats over.
Collider* PlankBelow(Vec2 point) {
  const auto hit = Physics::RayCast(point, {0, -1}, 4, LayerMask(Runner::kGroundLayer));
  const auto* floor = hit ? hit->collider->node().Get<Runner::Floor>() : nullptr;
  return floor && floor->is_traspassable ? hit->collider.Get() : nullptr;
}

// Pipes count only on the runner's own floor, gaps always. Points below the feet call for a drop,
// and those less than 1.5 above need no swipe.
std::vector<Target> TargetsFrom(Vec2 feet, const Node& course) {
  std::vector<Target> targets;
  for (const auto* pipe : course.GetAllInChildren<Runner::Pipe>()) {
    const Vec3 at = pipe->node().Position();
    if (std::abs(at.y - feet.y) < kOtherFloor) targets.push_back({at.x, kUp});
  }
  for (const auto* gap : course.GetAllInChildren<Runner::Gap>()) {
    targets.push_back({gap->node().Position().x + gap->node().Get<Collider>()->offset.x, kUp});
  }
  for (const auto* point : course.GetAllInChildren<Runner::Point>()) {
    const Vec2 at = point->node().Position().xy();
    if (at.y < feet.y) targets.push_back({at.x, kDown});
    if (at.y < feet.y + kOtherFloor) continue;
    const Collider* plank = PlankBelow(at);
    const bool mustClimb = plank && plank->node().Position().y > feet.y + kOtherFloor;
    // A point over a higher plank is reached by climbing, so the jump is timed by the plank's
    // position, not the point's.
    targets.push_back({mustClimb ? plank->node().Position().x : at.x, kUp});
  }
  return targets;
}

const Player kPlayer =
    Player::For<Runner::Controller>([](Runner::Controller& game) { MakeMove(game, 0); });

}  // namespace

void Swipe(Way way) {
  BeginSwipe(way);
  Child::Lift();
}

void MakeMove(Runner::Controller& game, float lateness) {
  // A gesture that the game is waiting for comes before anything on the course.
  if (game.OnSwipeUp || game.OnSwipeDown) {
    Child::Wait(1);
    return Swipe(game.OnSwipeUp ? kUp : kDown);
  }
  if (!game.player_moves || !game.player->Grounded()) return;

  const Node& pipo = game.player->node();
  const auto timeTo = [&](const Target& target) {
    return (target.x - pipo.Position().x) / game.speed;
  };
  std::vector<Target> targets = TargetsFrom(pipo.Position().xy(), game.node());
  // Also drops what is already behind, where the time is negative.
  std::erase_if(targets, [&](const Target& target) { return timeTo(target) < kTooLate; });
  if (targets.empty()) return;

  const Target next = std::ranges::min(targets, {}, &Target::x);
  const float lead = (next.way == kUp ? kJumpLead : kDropLead) - lateness;
  // The swipe starts 0.2 seconds early to leave time for the finger's travel: a jump with no
  // lateness begins at 0.85 and lifts at 0.65.
  if (timeTo(next) > lead + 2 * kFingerTime) return;
  BeginSwipe(next.way);
  Child::WaitUntil([&] { return !game.player_moves || timeTo(next) <= lead; }, 1);
  if (!game.player_moves) Child::MoveTo(Screen::Size() / 2);  // Halted: too short to count.
  Child::Lift();
  Child::Wait(kFingerTime);
}

}  // namespace RunnerPlayer
