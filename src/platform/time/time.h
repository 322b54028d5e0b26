#pragma once

/// The clocks, in seconds. They move only when a frame begins, and by at most kMaxDelta, so a stall
/// never reorders timed steps. Nothing slows the game down, so the real and the scaled clock agree;
/// code still names the one it means.
namespace Time {

inline constexpr float kMaxDelta = 0.1f;
inline constexpr float kFixedDelta = 0.02f;

/// The scaled time since the previous frame.
float Delta();
double Now();
double RealNow();
long Frame();

/// For the frame loop.
void Advance(float seconds);

}  // namespace Time
