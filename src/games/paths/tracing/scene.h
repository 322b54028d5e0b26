#pragma once

namespace Tracing {

/// "TracingLines0" to "TracingLines4" and "TracingCharacters0" to "TracingCharacters4".
void RegisterScenes();

}  // namespace Tracing
