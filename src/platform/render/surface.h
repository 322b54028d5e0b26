#pragma once

#include "platform/render/bitmap.h"

struct SDL_Surface;

/// Copies a surface that SDL has made, and frees it. A null surface gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);
