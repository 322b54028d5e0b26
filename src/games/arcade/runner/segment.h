#pragma once

#include "platform/scene/node.h"

namespace Runner {

/// A stretch of the course. Its content begins at its origin and spans `length` to the right.
class Segment final : public Component {
 public:
  float length = 1;

  /// Measures the pictures below it, and moves them so that they begin at the origin.
  void CalculateLength();
};

/// A pool of segments, each with the probability that it comes next.
struct SegmentsChances {
  std::vector<Template> prefabs;
  std::vector<float> chances;

  const Template& GetSegment() const;

  /// The template that a draw from [0, 1] picks: the first whose running sum of chances lies
  /// above it, or the first of all when the chances do not reach it.
  size_t IndexFor(float draw) const;
};

}  // namespace Runner
