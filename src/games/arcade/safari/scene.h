#pragma once

namespace Safari {

/// "Safari0" to "Safari4".
void RegisterScenes();

}  // namespace Safari
