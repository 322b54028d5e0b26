#pragma once

#include <optional>

#include "platform/base/math.h"

/// The window and its graphics context.
namespace Window {

enum class Mode { Windowed, Fullscreen, OffScreen };

/// The size of the display that a full-screen window fills; nothing without a display.
std::optional<Vec2> DisplaySize();

/// Opens it at the screen's size, or takes the display's size for the screen when it fills it.
/// Without a display it logs an error and returns false.
bool Open(Mode mode);
bool IsOpen();
bool IsVisible();
void Present();
void Close();

}  // namespace Window
