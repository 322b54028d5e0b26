#pragma once

namespace MatchRotation {

void RegisterScenes();

}  // namespace MatchRotation
