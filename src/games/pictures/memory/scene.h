#pragma once

namespace FindPairs {

/// "Memory0" to "Memory4", and "Memory", which a restart leads to.
void RegisterScenes();

}  // namespace FindPairs
