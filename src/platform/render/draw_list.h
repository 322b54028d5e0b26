#pragma once

#include "platform/render/camera.h"
#include "platform/render/mask.h"

/// Everything that shows, from back to front. The renderer paints it and the pointer searches it,
/// so the two cannot disagree about what is on top.
class DrawList {
 public:
  struct Item {
    const Graphic* graphic = nullptr;
    Affine toWorld;
    float alpha = 1;
    const Mask* mask = nullptr;
    bool takesHits = true;
  };

  /// What one camera shows, or, without a camera, the canvases over the screen.
  struct Pass {
    Camera* camera = nullptr;
    Affine worldToScreen;
    std::vector<Item> items;
  };

  /// Cameras that draw into textures come first, since the later passes may show those.
  static std::vector<Pass> Build();
};
