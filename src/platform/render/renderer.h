#pragma once

#include <vector>

class Texture;

/// Paints the loaded scenes.
class Renderer {
 public:
  static void DrawFrame();
  /// Decodes, without drawing, the pictures that a frame would draw and that have never been
  /// decoded, and lets them go again: a run that draws nothing, as a playtest's, finds out so a
  /// picture that cannot be decoded where a child would. No picture that is drawn later changes.
  static void DecodeShown();

 private:
  struct Frame;
  /// The pictures that the frame would draw.
  static std::vector<Texture*> Shown(const Frame& frame, bool asDrawn);
};
