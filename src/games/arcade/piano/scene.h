#pragma once

namespace Piano {

/// "Piano0" to "Piano4".
void RegisterScenes();

}  // namespace Piano
