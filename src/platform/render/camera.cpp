#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/render/texture.h"

Ref<Camera> Camera::current_;

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    // Asks the node, so that a creation hook finds a camera whose own has not run yet.
    if (camera->IsEnabled() && camera->node().IsActiveInScene() && !camera->target) return camera;
  }
  return nullptr;
}

Vec2 Camera::PixelSize() const { return target ? target->TargetSize() : Screen::Size(); }

Vec2 Camera::ViewSize() const { return PixelSize() / PixelSize().y * 2 * orthographicSize; }

Affine Camera::Projection() const {
  const float zoom = PixelSize().y / (2 * orthographicSize);
  return Affine::Flat(PixelSize() / 2, 0, {zoom, zoom}) * node().WorldRotation().Unrotation() *
         Affine{.origin = -node().Position()};
}
