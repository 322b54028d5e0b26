#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/registry.h"
#include "platform/scene/node.h"

class Texture;

/// The layer that only the effects camera draws.
inline constexpr int kEffectsLayer = 1;

constexpr uint32_t LayerMask(int layer) { return 1u << layer; }

/// An orthographic camera that looks along its node's z axis. It usually stands at z = -10.
class Camera final : public Component, public Registered<Camera> {
 public:
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  int depth = 0;               ///< Cameras draw by rising depth.
  uint32_t layers = ~LayerMask(kEffectsLayer);
  std::optional<Color> background = kWhite;

  /// When set, the camera draws into this texture in place of the screen.
  std::shared_ptr<Texture> target;

  /// The first active camera that draws onto the screen, if there is one.
  static Camera* Main();

  /// The camera that is drawing now. There is none during input, updates and sequences.
  static Camera* Current() { return current_.Get(); }

  /// Of the screen, or of the texture that it draws into.
  Vec2 PixelSize() const;
  Vec2 ViewSize() const;

  /// What an upright camera shows of the world.
  Rect View() const { return Rect::Around(node().Position().xy(), ViewSize()); }

  /// To screen pixels; z becomes the distance in front of the camera.
  Affine Projection() const;
  Vec2 WorldToScreen(Vec3 point) const { return Projection().Point(point).xy(); }

  /// The point of the world's z = 0 plane that is seen at a screen pixel.
  Vec2 ScreenToWorld(Vec2 pixel) const { return Projection().Unproject(pixel).value_or(Vec2{}); }

  bool Sees(const Node& other) const { return layers & LayerMask(other.layer); }

 private:
  friend class Renderer;

  static Ref<Camera> current_;
};
