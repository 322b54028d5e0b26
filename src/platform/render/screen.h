#pragma once

#include <string>

#include "platform/render/bitmap.h"

/// The area that the game is shown in, in pixels, with (0, 0) at the lower left.
namespace Screen {

Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
inline float Aspect() { return Width() / Height(); }

/// The size is chosen once, before the first scene.
void SetSize(Vec2 size);

/// Draws the game as it stands and returns the picture. Without a window it draws off screen.
Bitmap Capture();

/// Saves such a picture as a PNG file.
bool CaptureTo(const std::string& path);

}  // namespace Screen
