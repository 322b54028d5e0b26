#pragma once

namespace Pipes {

/// "Pipes0" to "Pipes4".
void RegisterScenes();

}  // namespace Pipes
