#pragma once

/// Paints the loaded scenes.
class Renderer {
 public:
  static void DrawFrame();
};
