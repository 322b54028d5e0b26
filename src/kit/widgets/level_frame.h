#pragma once

#include "kit/hand.h"
#include "kit/level.h"
#include "kit/widgets/cast.h"
#include "kit/widgets/stage.h"
#include "kit/widgets/widgets.h"

inline constexpr int kLevelsPerGame = 5;

/// Where the progress bar's star is when the bar is in, in design pixels from the top middle.
/// The bar reaches 280 to each side and 90 down; the back button takes the upper right 130x130.
inline constexpr Vec2 kProgressStar{-232, -46};

/// Registers the scenes `game` + "0" to "4"; `build` is given that digit.
void RegisterLevels(const std::string& game, std::function<void(Node& scene, int level)> build);

struct LevelFrameSetup {
  Cast leader;              ///< Whose music plays.
  std::string backdrop;     ///< May be empty.
  std::string instruction;  ///< The name of a narration.
};

/// Gives a level what all have: camera, backdrop, progress bar, music and instruction, and from the
/// scene's name its colour and its next level.
Camera& AddLevelFrame(Node& scene, Level& level, const LevelFrameSetup& setup);

/// An inactive hand on a screen canvas of its own, or, given a camera, on one in world units.
Hand& AddHand(Node& scene, Ref<Camera> worldCamera = {});
