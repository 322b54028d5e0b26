#pragma once

#include "platform/base/event.h"
#include "platform/time/sequence.h"

/// The common shapes of timed behaviour, to start on a component or to await in a longer sequence.
/// Times are seconds.
namespace Routines {

using FloatMethod = std::function<void(float)>;

/// Calls `method` with the elapsed fraction, from the next frame on. The last call gets 1 or a
/// little more; a duration of 0 calls nothing.
Sequence While(float duration, FloatMethod method);
Sequence WhileDo(float duration, FloatMethod method, Action last);

// These wait in real time first.
Sequence Do(float wait, Action action);
Sequence DoWhile(float wait, float duration, Action first, FloatMethod method);
Sequence DoWhileDo(float wait, float duration, FloatMethod method, Action last);

/// `first` may be empty.
Sequence DoWhileDo(float wait, float duration, Action first, FloatMethod method, Action last);

/// In every frame from the next one on.
Sequence True(Action action);
Sequence Every(float span, Action action);
Sequence Every(float span, int repetitions, std::function<void(int)> action, bool waitAtStart);

}  // namespace Routines
