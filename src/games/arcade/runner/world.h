#pragma once

#include <string>

#include "platform/base/color.h"

namespace Runner {

/// One of the places to run through.
struct World {
  const char* name;  ///< Of its art, and of its list in segments.json.
  const char* pickUp;
  const char* lowObstacle;
  const char* tallObstacle;
  const char* drift;  ///< What the wind carries,
  Color driftColor;
  float driftRate;    ///< and how many of them in a second.
  const char* flyer;  ///< A picture that crosses the sky now and then, facing left,
  bool falls;         ///< and whether it falls across it, as a comet does.

  std::string Art(const std::string& piece) const {
    return "games/arcade/runner/" + std::string(name) + "_" + piece;
  }
};

/// The order of drawing, from the back.
namespace Order {
enum { kFar = -50, kNear, kDrift, kScenery, kPit, kGround, kThings, kPlayer, kWater, kDisplays };
}

}  // namespace Runner
