#pragma once

#include "platform/base/event.h"

/// The frame loop.
namespace Engine {

/// Runs one frame that lasts `seconds`. `draw` is called where the frame is drawn; a test leaves it
/// out and plays hours in seconds.
void Step(float seconds, const Action& draw = {});

/// Runs frames in real time in the open window, until the game quits.
void Run();

/// Ends the game when this frame is over.
void Quit();
bool IsQuitting();

/// Takes a request to quit back; a playtest plays on.
void CancelQuit();

/// Destroys all scenes and closes sound and window.
void Shutdown();

}  // namespace Engine
