#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.h"

/// The game's typeface. It is two fonts, because neither has every glyph of the nine languages.
/// Lengths are in em.
namespace Font {

/// The height of a capital letter: text is centred by it, since that is what the eye goes by.
inline constexpr float kCapHeight = 0.7f;

/// A stretch of a line that one font can show.
struct Run {
  std::string text;
  int font = 0;
  float x = 0;
};

struct Line {
  std::vector<Run> runs;
  float width = 0;
};

Line Shape(const std::string& text);

/// Whether there is a glyph for every character.
bool CanShow(const std::string& text);

struct Rendering {
  Bitmap bitmap;  ///< White.
  Rect rect;      ///< Where it lies, from the start of the run's baseline.
};

/// With an `outline`, draws only a band that far around the glyphs' edges.
Rendering Render(const Run& run, int pixelsPerEm, float outline);

}  // namespace Font
