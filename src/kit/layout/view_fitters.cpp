#include "kit/layout/view_fitters.h"

#include "platform/render/camera.h"
#include "platform/render/image.h"

namespace {

/// Resets the node's scale, and returns the one at which its image would cover the view exactly.
Vec2 MeasureAgainstView(Node& node) {
  const Ref<Image> image = node.SetLocalScale(1).Get<Image>();
  const Ref<Camera> camera = Camera::Main();
  return camera->ViewSize() / image->Bounds().Size();
}

}  // namespace

void Background::OnFirstFrame() {
  Vec2 scale = MeasureAgainstView(node());
  if (preserveAspect) scale.x = scale.y = std::min(scale.x, scale.y);
  node().SetLocalScale(Vec3(scale, 1));
}

void FitWidth::OnCreate() {
  const Vec3 proportions = node().LocalScale() / node().LocalScale().x;
  node().SetLocalScale(proportions * MeasureAgainstView(node()).x);
}
