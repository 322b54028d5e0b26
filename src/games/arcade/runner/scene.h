#pragma once

namespace Runner {

/// "Runner00" to "Runner24": the first digit is the world, the second the level.
void RegisterScenes();

}  // namespace Runner
