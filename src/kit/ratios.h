#pragma once

#include "platform/scene/node.h"

/// The screen against the design screen, measured once when the game starts.
class Ratios {
 public:
  static constexpr float editorX = kDesignSize.x;
  static constexpr float editorY = kDesignSize.y;

  static inline float ratioX = 0;
  static inline float ratioY = 0;

  /// The width over the height, whatever the name says.
  static inline float height_to_width = 0;

  /// The screen is nearly square, as on most tablets.
  static inline bool squared = false;

  static void Initialize();
  static float Ratio() { return height_to_width; }
  static float BiggestRatio() { return std::max(ratioX, ratioY); }
  static void SetRectTransformScale(Node& node) { node.SetLocalScale(node.LocalScale() * ratioY); }
};
