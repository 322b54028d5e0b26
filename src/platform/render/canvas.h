#pragma once

#include "platform/render/camera.h"
#include "platform/render/graphic.h"

/// The root of a layout in design pixels, drawn in the order of its tree. Its node's rectangle
/// covers the screen, so its children can be anchored to the edges.
///
/// Without a camera it lies over everything, and world positions on it are screen pixels.
/// With one it lies in that camera's view, is sorted among the world's graphics, and world
/// positions on it are world units.
class Canvas final : public Visual {
 public:
  enum class Fit {
    Height,       ///< Always 750 high, like the world: 1000 wide at 4:3 and 1750 at 21:9.
    WholeDesign,  ///< At least 1334x750.
  };

  explicit Canvas(int order = 0, Ref<Camera> camera = {})
      : Visual(Role::Canvas), order(order), camera(std::move(camera)) {}

  int order;
  Ref<Camera> camera;
  Fit fit = Fit::Height;

  /// Fits the node to the screen. It happens by itself at creation and in every frame.
  void Refit();

 private:
  void OnCreate() override { Refit(); }
  void OnLateUpdate() override { Refit(); }
};

/// Adds a child with a canvas that is fitted already, so its layout can be measured at once.
Node& AddCanvas(Node& parent, std::string name, int order = 0, Ref<Camera> camera = {});

/// Adds a child in the world whose subtree is laid out in design pixels, so that widgets made for
/// a canvas can stand there.
Node& AddPixelSpace(Node& parent, std::string name, Vec3 position = {});

/// Where a node is seen on the screen, be it on a canvas or in the main camera's world.
Vec2 ScreenPoint(const Node& node, Vec3 local = {});
