#pragma once

namespace Bubbles {

/// "Bubbles0" to "Bubbles4".
void RegisterScenes();

}  // namespace Bubbles
