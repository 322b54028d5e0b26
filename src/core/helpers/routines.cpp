/*
 * Builds timed behaviour out of coroutines, with While as the core that the longer shapes await
 * between their actions. Leading waits use RealSeconds, whereas While adds up Time::Delta and
 * Every waits in Seconds.
 */
#include "core/helpers/routines.h"

#include "platform/time/time.h"

namespace Routines {

Sequence While(float duration, FloatMethod method) {
  // With a duration of 1 and frames of 0.4, the method gets 0.4, 0.8 and 1.2, and then the loop
  // ends.
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    method(elapsed / duration);
  }
}

// With a duration of 0 the method is not called, but the last action still is.
Sequence WhileDo(float duration, FloatMethod method, Action last) {
  co_await While(duration, method);
  last();
}

Sequence Do(float wait, Action action) {
  co_await RealSeconds(wait);
  action();
}

Sequence DoWhile(float wait, float duration, Action first, FloatMethod method) {
  co_await Do(wait, first);
  co_await While(duration, method);
}

Sequence DoWhileDo(float wait, float duration, FloatMethod method, Action last) {
  // The empty braces stand for an absent first action, which the longer overload skips.
  return DoWhileDo(wait, duration, {}, std::move(method), std::move(last));
}

Sequence DoWhileDo(float wait, float duration, Action first, FloatMethod method, Action last) {
  co_await RealSeconds(wait);
  if (first) first();
  co_await WhileDo(duration, method, last);
}

Sequence True(Action action) {
  for (;;) {
    co_await NextFrame();
    action();
  }
}

Sequence Every(float span, Action action) {
  for (;;) {
    co_await Seconds(span);
    action();
  }
}

// With a span of 2 and 3 repetitions, the action runs at 2, 4 and 6 seconds if it waits at the
// start, else at 0, 2 and 4, and the sequence ends at 6 either way.
Sequence Every(float span, int repetitions, std::function<void(int)> action, bool waitAtStart) {
  for (int i = 0; i < repetitions; ++i) {
    if (waitAtStart) co_await Seconds(span);
    action(i);
    if (!waitAtStart) co_await Seconds(span);
  }
}

}  // namespace Routines
