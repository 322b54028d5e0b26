#pragma once

namespace Farm {

/// "Farm", which no menu entry opens.
void RegisterScenes();

}  // namespace Farm
