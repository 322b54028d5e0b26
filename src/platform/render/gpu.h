#pragma once

#include <array>
#include <vector>

#include "platform/render/bitmap.h"

class Texture;

/// Triangles in screen pixels, batched for OpenGL ES.
namespace Gpu {

/// With a texture, `uv` is the place in it and `edge.x` is how flat the colour is.
/// Without one, `uv` is an offset in pixels, and its length must lie between `edge.y` and `edge.x`.
/// That one rule gives discs, rings, round corners and smooth edges at any size.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Vec2 edge;
  Color color;  ///< Premultiplied; alpha 0 adds the colour.
};

enum class Stencil { Off, Write, Narrow, Widen, Inside, Outside };

void Open();
void Close();

/// Draws into the texture from now on, or onto the screen when it is null.
void SetTarget(Texture* target);
Vec2 TargetSize();
void Clear(Color color);
/// Clears only the pixels inside `part`.
void Clear(Color color, const Rect& part);
void ClearStencil();

/// `Write` marks pixels with `value`; `Narrow` raises those that have it by one, and `Widen`
/// lowers them by one.
void SetStencil(Stencil mode, int value = 0);

/// The corners go round the quad.
void AddQuad(Texture* texture, const std::array<Vertex, 4>& corners);
void Flush();

/// While given a list, draws nothing and notes in it the textures that would be drawn. With
/// `asDrawn`, each texture also hears how large it would be drawn, as it does when it is, since
/// the drawing that follows draws just that; otherwise it keeps the levels that it had.
void Collect(std::vector<Texture*>* textures, bool asDrawn = true);
/// Whether the textures are being collected without `asDrawn`: a graphic that keeps what it was
/// drawn like, as a text keeps its largest size, leaves it as it was.
bool OnlyLooking();

/// The rectangle of the target's pixels that the quads since `SetTarget` have touched; empty when
/// none has.
Rect DrawnBounds();

/// The pixels that quads and clears, of the stencil too, have covered so far, on every target
/// together, counted where they lie inside it. Fill is what a software driver and a phone's GPU pay
/// for most, and this measures it without a clock.
double PixelsCovered();

/// Returns when everything has really been drawn.
void Finish();
Bitmap ReadScreen();

}  // namespace Gpu
