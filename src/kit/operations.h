#pragma once

#include <string>

/// An exercise: two operands and the result.
struct Operation {
  int x = 0, y = 0, z = 0;

  bool operator==(const Operation&) const = default;

  /// Written as a sum, whatever its kind.
  std::string ToString() const;
};

/// Random exercises. A bound on a result is included; an upper bound on an operand is not.
namespace Operations {

Operation Addition(int minResult, int maxResult);

/// Only the first summand is held to its bounds; the second makes up the rest.
Operation Addition(int minResult, int maxResult, int minSumand, int maxSumand);

/// The larger operand comes first, so the result is never negative.
Operation Substraction(int minOperand, int maxOperand);
Operation Multiplication(int minOperand, int maxOperand);

/// Leaves no remainder.
Operation Division();

}  // namespace Operations
