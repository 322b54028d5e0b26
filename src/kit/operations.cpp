/*
 * Makes random exercises whose numbers are chosen so that each kind comes out in whole numbers.
 */
#include "kit/operations.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/base/random.h"

std::string Operation::ToString() const { return fmt::format("{} + {} = {}", x, y, z); }

namespace Operations {
namespace {

// Every dividend divides by every divisor.
constexpr std::array kDividends{6, 12, 18, 24};
constexpr std::array kDivisors{2, 3, 6};

}  // namespace

Operation Addition(int minResult, int maxResult) {
  return Addition(minResult, maxResult, minResult, maxResult);
}

Operation Addition(int minResult, int maxResult, int minSumand, int maxSumand) {
  // Random::Int leaves out its upper bound, hence the 1: results from 5 to 10 are drawn from 5 to
  // 11.
  const int z = Random::Int(minResult, maxResult + 1);
  // For z = 8 and summands 1 to 6, x is 1 to 5, so the second summand is 3 to 7.
  const int x = Random::Int(minSumand, std::min(z, maxSumand));
  return {x, z - x, z};
}

Operation Substraction(int minOperand, int maxOperand) {
  int x = Random::Int(minOperand, maxOperand);
  int y = Random::Int(minOperand, maxOperand);
  // Drawn as 3 and 7, the operands become 7 - 3 = 4.
  if (x < y) std::swap(x, y);
  return {x, y, x - y};
}

Operation Multiplication(int minOperand, int maxOperand) {
  const int x = Random::Int(minOperand, maxOperand);
  const int y = Random::Int(minOperand, maxOperand);
  return {x, y, x * y};
}

Operation Division() {
  const int x = Random::Pick(kDividends);
  const int y = Random::Pick(kDivisors);
  return {x, y, x / y};
}

}  // namespace Operations
