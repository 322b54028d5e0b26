/*
 * Checks rewards and prices against each other, so that a change to either cannot leave a player
 * unable to buy. The pets and their ownership marks are shared state, which is why the tests that
 * use them call Initialize first. CanPurchaseSomething answers with a pet's index, or -1 when no
 * unowned pet is affordable.
 */
#include "core/manager_items.h"

#include <gmock/gmock.h>

#include "core/main_config.h"

namespace {

using testing::ElementsAre;

constexpr V4 kFortune{1e6, 1e6, 1e6, 1e6};

TEST(Rewards, FollowTheirRuleAndItsExceptions) {
  const auto& rewards = MainConfig::gameRewards;
  EXPECT_EQ(rewards.size(), 116u);
  const std::pair<const char*, V4> rows[] = {{"Memory2", {.x = 75}}, {"Dots0", {.y = 45}},
                                             {"Flow3", {.z = 90}},   {"Runner13", {.w = 90}},
                                             {"Safari3", {.z = 90}}, {"Safari4", {.x = 105}},
                                             {"Runner", {.w = 1}},   {"Runner1", {.w = 1}}};
  for (const auto& [scene, reward] : rows) EXPECT_EQ(rewards.at(scene), reward) << scene;
  for (const char* scene : {"Memory", "Counting", "Crosswords"})
    EXPECT_FALSE(rewards.contains(scene));
}

TEST(ManagerItems, PricesFitTheRewards) {
  ManagerItems::Initialize();
  ASSERT_EQ(ManagerItems::items.size(), 12u);
  EXPECT_EQ(ManagerItems::items[0].Name, "Tibo");
  EXPECT_EQ(ManagerItems::CanPurchaseSomething({}), -1);
  EXPECT_TRUE(ManagerItems::CanAffordItem(MainConfig::gameRewards.at("Bubbles0"), 0));

  V4 earned, spent;
  for (const auto& [scene, reward] : MainConfig::gameRewards) {
    // Runner1 is also a bare name, so the amount tells games from levels where a trailing digit
    // could not.
    if (reward.Sum() == 1) continue;  // A game's bare name is no level.
    earned += reward;
    if (!scene.ends_with('0')) continue;
    // A name ending in 10 would be paired with 11 in the same way; at() throws if the partner has
    // no reward.
    const V4 second = MainConfig::gameRewards.at(scene.substr(0, scene.size() - 1) + '1');
    EXPECT_NE(ManagerItems::CanPurchaseSomething(reward + second), -1) << scene;
  }
  for (const Animal& pet : ManagerItems::items) spent += pet.Resources;
  EXPECT_TRUE(earned.Covers(spent));
}

TEST(ManagerItems, OwnedPetsAreNotOffered) {
  ManagerItems::Initialize();
  // As many ids as there are pets, but three of them name none.
  ManagerItems::MarkAvailableItems({-1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 12, 99});
  // Twelve ids against twelve pets: comparing counts alone would report everything as obtained.
  EXPECT_FALSE(ManagerItems::AllObtained());
  EXPECT_FALSE(ManagerItems::CanAffordItem(kFortune, 12));
  EXPECT_THAT(ManagerItems::GetPurchasableItems(kFortune), ElementsAre(1, 10, 11));
  ManagerItems::MarkItem(1);
  EXPECT_EQ(ManagerItems::CanPurchaseSomething(kFortune), 10);
  // Pets 10 and 11 both cost some of w, so plenty of the rest buys neither.
  EXPECT_EQ(ManagerItems::CanPurchaseSomething({1e6, 1e6, 1e6, 0}), -1);

  ManagerItems::Initialize();
  ManagerItems::MarkAvailableItems({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99});
  EXPECT_TRUE(ManagerItems::AllObtained());
  EXPECT_EQ(ManagerItems::CanPurchaseSomething(kFortune), -1);
}

TEST(V4, ShowsWholeAmounts) {
  constexpr V4 kAmounts{-1.9f, 1e30f, 3.99f, 4};
  // Fractions are cut towards zero, -1.9 to -1, and index 7 still reads the last amount. Below,
  // 1e30 must come out large instead of overflowing.
  EXPECT_THAT((std::array{kAmounts[0], kAmounts[2], kAmounts[7]}), ElementsAre(-1, 3, 4));
  EXPECT_GT(kAmounts[1], 2'000'000'000);
}

}  // namespace
