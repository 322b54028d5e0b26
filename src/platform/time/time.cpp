/*
 * Advance moves the shared clocks together: a stall of 0.5 s adds only 0.1, yet counts as one
 * frame.
 */
#include "platform/time/time.h"

#include <algorithm>

namespace Time {
namespace {

float delta = 0;
double now = 0;
long frame = 0;

}  // namespace

float Delta() { return delta; }
double Now() { return now; }
double RealNow() { return now; }
long Frame() { return frame; }

void Advance(float seconds) {
  delta = std::clamp(seconds, 0.f, kMaxDelta);
  now += delta;
  ++frame;
}

}  // namespace Time
