#pragma once

namespace Dots {

/// "Dots0" to "Dots4".
void RegisterScenes();

}  // namespace Dots
