/*
 * Checks list helpers by statistics where they are random and by exact results where they are not,
 * including lengths and positions outside the list.
 */
#include "core/helpers/utils.h"

#include <gtest/gtest.h>

#include <map>

#include "core/helpers/trio.h"

namespace {

using Ints = std::vector<int>;

TEST(Utils, ShuffleArrayGivesEveryOrderAlikeAndShuffleMovesEveryElement) {
  Random::Seed(1);
  std::map<Ints, int> orders, moved;
  for (int i = 0; i < 6000; ++i) {
    ++orders[Utils::ShuffledIndexArray(3)];
    Ints list = Utils::IndexedArray(3);
    Utils::Shuffle(list);
    ++moved[list];
  }
  EXPECT_EQ(orders.size(), 6u);
  // 6000 draws over 6 orders average 1000 each with a standard deviation of about 29, so 90 allows
  // roughly three; the fixed seed makes the outcome repeatable.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 90);
  // Only these two orders of 0, 1, 2 leave no element in its place.
  EXPECT_EQ(moved[Ints({1, 2, 0})] + moved[Ints({2, 0, 1})], 6000);
  EXPECT_TRUE(Utils::ShuffledIndexArray(0).empty());
}

TEST(Utils, TwoArraysAreShuffledAlike) {
  Ints first = Utils::IndexedArray(20), second = first;
  Utils::ShuffleArray2(first, second);
  // Equality alone would also hold if neither list had been shuffled.
  EXPECT_NE(first, Utils::IndexedArray(20));
  EXPECT_EQ(first, second);
}

TEST(Utils, SizesAndIndexesOutOfRangeChangeNothing) {
  Ints list{4, 5, 4};
  EXPECT_EQ(Utils::Resize(list, 4), Ints({4, 5, 4, 0}));
  EXPECT_EQ(Utils::Resize(list, -1), list);
  EXPECT_EQ(Utils::ContainsInt(list, 4), 0);
  EXPECT_FALSE(Utils::Contains(list, 6));
  Utils::CutAt(list, 7);
  EXPECT_EQ(list.size(), 3u);
  Utils::CutAt(list, 1);
  EXPECT_EQ(list, Ints{4});
}

TEST(Utils, TuplesNestInTheirText) {
  const Trio<bool, int, Pair<int, int>> trio{true, 2, {3, 4}};
  EXPECT_EQ(trio.ToString(), "[Trio: true, 2, [Pair: 3, 4]]");
}

}  // namespace
