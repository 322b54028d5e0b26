/*
 * Draws its numbers from one shared generator, so that a seed fixes the whole sequence.
 */
#include "platform/base/random.h"

#include <random>

namespace Random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

int Int(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution(min, max - 1)(Generator());
}

float Float(float min, float max) {
  constexpr int kSteps = 1 << 23;  // As many as a float tells apart, both ends included.
  return min + (max - min) * Fraction(Int(0, kSteps + 1), kSteps);
}

// Float may return exactly 1, so certainty needs its own test.
bool Chance(float probability) { return probability >= 1 || Float(0, 1) < probability; }

Vec3 InsideUnitSphere() {
  // Points of the cube outside the sphere are drawn again, which keeps the density even.
  for (;;) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (Dot(point, point) <= 1) return point;
  }
}

}  // namespace Random
