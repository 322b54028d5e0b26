#pragma once

namespace Tangram {

void RegisterScenes();

}  // namespace Tangram
