#pragma once

#include "games/arcade/runner/segment.h"
#include "games/arcade/runner/world.h"

namespace Runner {

/// A segment as segments.json draws it, in five rows: what floats above the planks, what is on
/// them, the planks, what is on the ground, and the ground.
///
///     #  ground     ~  hole            =  plank            *  point
///     f  flower     o  low obstacle    O  tall obstacle    ^ v  swipe instructions
///
/// A column is a quarter of a second of running, so a chart that can be passed at one speed can be
/// passed at all. Its first five and last three columns hold nothing to jump at, so any chart may
/// follow any other, and it has at least 24, so the newest segment always reaches past the view.
struct Chart {
  std::string name;
  int fromLevel = 0;
  std::vector<std::string> rows;

  bool HasPoint() const;
};

/// One list of segments.json.
std::vector<Chart> LoadCharts(const std::string& list);

NodePtr MakeSegment(const Chart& chart, const World& world, float speed);

}  // namespace Runner
