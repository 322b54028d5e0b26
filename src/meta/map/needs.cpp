/*
 * Ages the pets by the time the child was away. DepleteNeeds sorts their ids into groups by state,
 * lets Step move them on, and rebuilds the list from the groups, so the pets come back ordered by
 * state. States are clamped first because they index the groups.
 */
#include "meta/map/needs.h"

#include <array>

#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Menu {
namespace {

constexpr int kMostEmptyBars = 27;
constexpr int kGroupSize = 3;
constexpr float kMinutesPerHour = 60;

/// The pets' ids by their state.
using Groups = std::array<std::vector<int>, V2::kNeedBars + 1>;

/// Moves one of the first `candidates` of a state on to the next.
void Worsen(Groups& groups, int state, int candidates) {
  const auto pet = groups[state].begin() + Random::Int(0, candidates);
  groups[state + 1].push_back(*pet);
  groups[state].erase(pet);
}

// Fills state 1 to three pets before passing one on: from four pets in state 0, three steps give
// sizes 1, 3, 0, 0 and a fourth gives 1, 2, 1, 0.
void Step(Groups& groups) {
  const auto size = [&groups](int state) { return static_cast<int>(groups[state].size()); };
  if (size(1) != kGroupSize) {
    if (size(0) > 0) Worsen(groups, 0, size(0));
  } else if (size(2) != kGroupSize || size(3) != kGroupSize) {
    Worsen(groups, 1, kGroupSize);
    // The newcomer sits at the back, so one of the earlier three moves on.
    if (size(2) > kGroupSize) Worsen(groups, 2, kGroupSize);
  }
}

}  // namespace

void DepleteNeeds(std::vector<V2>& pets, double minutesAway, float hoursPerSpan) {
  Groups groups;
  int emptyBars = 0;
  for (V2& pet : pets) {
    pet.state = std::clamp(pet.state, 0, V2::kNeedBars);
    groups[pet.state].push_back(pet.id);
    emptyBars += pet.state;
  }
  if (emptyBars >= kMostEmptyBars) return;

  // The fraction is dropped: with spans of 0.5 hours, 95 minutes give 3.
  const auto spans = static_cast<int64_t>(minutesAway / (hoursPerSpan * kMinutesPerHour));
  Log::Debug("New states: {}", spans);
  const int64_t steps = std::min<int64_t>(spans, kMostEmptyBars - emptyBars);
  Log::Debug("States clamped: {}", steps);
  Log::Debug("0:{}, 1:{}, 2:{}, 3:{}", groups[0].size(), groups[1].size(), groups[2].size(),
             groups[3].size());
  for (int64_t step = 0; step < steps; ++step) Step(groups);

  pets.clear();
  for (int state = 0; state <= V2::kNeedBars; ++state) {
    for (const int id : groups[state]) pets.push_back({id, state});
  }
}

}  // namespace Menu
