/*
 * Fits canvases to the screen and finds where nodes are seen on it. Refit gives the node a size in
 * design pixels, then a scale that makes its height match the screen or the camera's view.
 */
#include "platform/render/canvas.h"

#include "platform/render/screen.h"

namespace {

/// How far in front of its camera a canvas lies: at z = 0 for a camera in the usual place.
constexpr float kDistanceFromCamera = 10;

}  // namespace

void Canvas::Refit() {
  const Vec2 zoom = Screen::Size() / kDesignSize;
  // The smaller zoom keeps the whole design visible: a 1600x1200 screen has zooms of about 1.2 and
  // 1.6, so the size is about 1334x1000.
  const Vec2 size = Screen::Size() / (fit == Fit::Height ? zoom.y : std::min(zoom.x, zoom.y));
  const float height = camera ? 2 * camera->orthographicSize : Screen::Height();
  // Divided out of the local scale, so that a scaled parent does not change the fit.
  const float parentScale = node().Parent() ? node().Parent()->Scale().y : 1;

  node().usesPixels = true;
  node().SetSize(size).SetLocalScale(height / size.y / parentScale);
  if (camera) {
    node().SetRotation(camera->node().Rotation());
    node().SetPosition(camera->node().LocalToWorld({0, 0, kDistanceFromCamera}));
  } else {
    node().SetPosition(Screen::Size() / 2);
  }
}

Node& AddCanvas(Node& parent, std::string name, int order, Ref<Camera> camera) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Canvas>(order, std::move(camera)).Refit();
  return node;
}

Node& AddPixelSpace(Node& parent, std::string name, Vec3 position) {
  Node& node =
      parent.AddChild(std::move(name), {.position = position, .scale = parent.PixelSize()});
  node.usesPixels = true;
  return node;
}

Vec2 ScreenPoint(const Node& node, Vec3 local) {
  const Canvas* canvas = node.GetInParents<Canvas>();
  // A canvas without a camera leaves this null, so its point is returned unprojected even when a
  // main camera exists.
  const Camera* camera = canvas ? canvas->camera.Get() : Camera::Main();
  const Vec3 point = node.LocalToWorld(local);
  return camera ? camera->WorldToScreen(point) : point.xy();
}
