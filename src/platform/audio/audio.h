#pragma once

#include <vector>

/// The sound output. Until it is opened, and after it is closed, everything plays silently.
namespace Audio {

enum class Output {
  Device,    ///< The speakers, or silence when there are none.
  Silent,    ///< Nothing is decoded or mixed.
  Loopback,  ///< Mixed only on request, for a test to hear.
};

inline constexpr int kLoopbackRate = 44100;
inline constexpr int kLoopbackChannels = 2;

void Open(Output output);
void Close();

/// Feeds the long clips. The frame loop calls it once a frame.
void Update();

/// The next `seconds` of the mix, left and right in turn; empty unless the output is Loopback.
std::vector<float> RenderLoopback(float seconds);

}  // namespace Audio
