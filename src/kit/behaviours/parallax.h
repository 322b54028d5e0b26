#pragma once

#include "platform/scene/node.h"

/// Scrolls the Image of its node for ever: the tile and a twin behind it leapfrog each other.
class Parallax final : public Component {
 public:
  enum class Type { Relative, Standalone };

  Type type = Type::Standalone;
  Ref<Parallax> relativeTo;
  float relativeSpeed = 1.2f;  ///< Of a relative tile, as a multiple of that of `relativeTo`.
  float speed = 2;             ///< Of a standalone tile, in its parent's units per second.
  Vec3 direction{1, 0, 0};
  Vec3 spacing;  ///< The gap between the two pieces.

  // For reading only.
  bool ready = false;
  float speed_abs = 0;

  /// Sets the tile moving, unless it is already. It happens by itself before the first frame.
  void Init();

 private:
  void OnFirstFrame() override { Init(); }
  Sequence Scroll(Ref<Node> ahead, Ref<Node> behind, Vec3 offsetPos);
};
