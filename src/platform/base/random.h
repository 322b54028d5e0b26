#pragma once

#include <cstdint>
#include <iterator>

#include "platform/base/math.h"

/// The one random source of the game. It starts differently in every run unless it is seeded.
namespace Random {

void Seed(uint32_t seed);

/// An integer in [min, max); `min` when the range is empty.
int Int(int min, int max);

/// A float in [min, max].
float Float(float min, float max);

bool Chance(float probability);
Vec3 InsideUnitSphere();

/// One element of a container that is not empty.
template <class Container>
decltype(auto) Pick(Container& container) {
  return container[Int(0, static_cast<int>(std::size(container)))];
}

}  // namespace Random
