#pragma once

namespace Suma {

/// "Operations0" to "Operations4".
void RegisterScenes();

}  // namespace Suma
