/*
 * Draws 500 exercises of each kind and checks that they are true and reach the whole range of
 * results.
 */
#include "kit/operations.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/base/random.h"

namespace {

TEST(Operations, ExercisesAreTrueAndCoverTheirRanges) {
  // A fixed seed makes the coverage repeatable.
  Random::Seed(1);
  std::set<int> sums, differences;
  for (int i = 0; i < 500; ++i) {
    const Operation sum = Operations::Addition(2, 5, 1, 4);
    ASSERT_TRUE(sum.x + sum.y == sum.z && sum.x >= 1 && sum.x < 4 && sum.y >= 1) << sum.ToString();
    sums.insert(sum.z);
    // The upper bound is left out: the largest difference is 4 - 1 = 3.
    const Operation difference = Operations::Substraction(1, 5);
    ASSERT_EQ(difference.x - difference.y, difference.z);
    differences.insert(difference.z);
    const Operation quotient = Operations::Division();
    // Multiplying back would show a remainder that integer division hides.
    ASSERT_EQ(quotient.y * quotient.z, quotient.x);
  }
  EXPECT_EQ(sums, std::set({2, 3, 4, 5}));
  EXPECT_EQ(differences, std::set({0, 1, 2, 3}));
  EXPECT_EQ(Operations::Addition(2, 2, 1, 1).ToString(), "1 + 1 = 2");
}

}  // namespace
