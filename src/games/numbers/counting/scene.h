#pragma once

namespace Counting {

/// "Counting0" to "Counting4".
void RegisterScenes();

}  // namespace Counting
