#pragma once

namespace Simon {

/// "Simon", which no menu entry opens.
void RegisterScenes();

}  // namespace Simon
