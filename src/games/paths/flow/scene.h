#pragma once

namespace Flow {

/// "Flow0" to "Flow4".
void RegisterScenes();

}  // namespace Flow
