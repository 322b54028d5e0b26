/*
 * Runs herds of pets through Menu::DepleteNeeds and counts how many end up in each of four states,
 * then checks the order and the repaired states of the list itself.
 */
#include "meta/map/needs.h"

#include <gtest/gtest.h>

namespace {

TEST(Needs, TheHerdTendsTowardsThreePetsInEachState) {
  using Herd = std::array<int, 4>;  // How many pets are in each state.
  // With 0.5 as the last argument a step falls due at 30 minutes: at 29.9 both pets stay, at 30
  // one moves to state 1, and negative time changes nothing.
  const struct {
    Herd before;
    double minutes;
    Herd after;
  } kCases[]{
      {{0, 0, 0, 0}, 600, {0, 0, 0, 0}},   {{2, 0, 0, 0}, 29.9, {2, 0, 0, 0}},
      {{2, 0, 0, 0}, 30, {1, 1, 0, 0}},    {{2, 0, 0, 0}, -600, {2, 0, 0, 0}},
      {{2, 0, 0, 0}, 240, {0, 2, 0, 0}},   {{3, 0, 0, 0}, 1e12, {0, 2, 1, 0}},
      {{0, 3, 3, 4}, 600, {0, 2, 3, 5}},   {{2, 4, 0, 0}, 600, {0, 6, 0, 0}},
      {{12, 0, 0, 0}, 6000, {3, 3, 3, 3}}, {{3, 0, 0, 9}, 600, {3, 0, 0, 9}},
      {{4, 0, 1, 8}, 600, {3, 1, 1, 8}},
  };
  for (const auto& row : kCases) {
    std::vector<V2> pets;
    for (int state = 0; state < 4; ++state) {
      for (int i = 0; i < row.before[state]; ++i) pets.push_back({int(pets.size()), state});
    }
    Menu::DepleteNeeds(pets, row.minutes, 0.5f);
    Herd after{};
    for (const V2& pet : pets) ++after.at(pet.state);
    EXPECT_EQ(after, row.after) << "from " << testing::PrintToString(row.before);
  }
}

TEST(Needs, TheListIsRegroupedAndStrayStatesAreMended) {
  // No time passes here, yet -4 becomes 0, 99 becomes 3, and the two pets in state 1 keep their
  // order.
  std::vector<V2> pets{{5, 99}, {2, 1}, {7, -4}, {1, 1}};
  Menu::DepleteNeeds(pets, 0, 0.5f);
  EXPECT_EQ(pets, (std::vector<V2>{{7, 0}, {2, 1}, {1, 1}, {5, 3}}));
}

}  // namespace
