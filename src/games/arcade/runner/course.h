#pragma once

#include <optional>
#include <span>

#include "games/arcade/runner/segment.h"
#include "games/arcade/runner/world.h"
#include "kit/level_file.h"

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

  /// Why it cannot be laid, when it cannot.
  std::optional<std::string> Fault() const;
};

inline constexpr char kChartsFile[] = "games/arcade/runner/segments.json";

/// The charts that lay the course of one level.
struct Course {
  std::vector<Chart> opening;  ///< In their order.
  std::vector<Chart> reached;  ///< Those of its world that the level has reached.
  std::string fault;           ///< Why the file cannot lay it; empty when it can.
};

/// Reads the course of a level from the text of segments.json, which is nothing when it is missing.
Course ReadCourse(const LevelFile& file, const std::string& world, int level,
                  std::span<const char* const> opening);

NodePtr MakeSegment(const Chart& chart, const World& world, float speed);

}  // namespace Runner
