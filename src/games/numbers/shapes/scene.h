#pragma once

namespace Geometria {

/// "Shapes0" to "Shapes4".
void RegisterScenes();

}  // namespace Geometria
