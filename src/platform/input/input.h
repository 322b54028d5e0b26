#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

enum class Key { Back, Left, Right, Up, Down, Enter, Backspace, F10, P };

/// `Left` is the pointer, be it the mouse or the first finger.
enum class MouseButton { Left, Right, Middle };

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

  int fingerId = 0;
  Vec2 position;
  Vec2 delta;
  Phase phase = Phase::Began;
};

/// The state of fingers, mouse and keys in this frame. Positions are screen pixels.
/// The first finger down, or the left mouse button, is the pointer, and is reported as a touch too.
namespace Input {

/// It stays where the finger was lifted.
Vec2 PointerPosition();

/// False while no finger is down, unless there is a mouse.
bool IsPointerPresent();

/// True for a mouse, which stays where it is between presses.
bool PointerHovers();

bool WentDown(MouseButton button);
bool IsHeld(MouseButton button);
bool WentUp(MouseButton button);
bool WentDown(Key key);
bool IsHeld(Key key);

/// In the order the fingers came down.
const std::vector<Touch>& Touches();
const std::string& TypedText();

// What the window reports, and what a playtest does in its place. It takes effect when a frame
// begins; a tap quicker than a frame is spread over two, so that nobody misses the press.

void ReportFingerDown(int fingerId, Vec2 position);
void ReportFingerMove(int fingerId, Vec2 position);
void ReportFingerUp(int fingerId, Vec2 position);
void ReportMouseMove(Vec2 position);
void ReportMouseButton(MouseButton button, bool down);
void ReportKey(Key key, bool down);
void ReportText(std::string text);
void ReportFocusLost();

/// For the frame loop.
void BeginFrame();

}  // namespace Input
