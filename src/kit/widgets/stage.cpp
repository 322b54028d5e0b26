/*
 * Sets up the camera and a backdrop that hangs from it and so follows its moves; CoverView only
 * has to keep the size up with the zoom.
 */
#include "kit/widgets/stage.h"

#include "kit/widgets/widgets.h"

namespace {

constexpr float kCameraDistance = 10;
constexpr int kBehindEverything = -1000;

class CoverView final : public Component {
 public:
  CoverView(Camera& camera, Image& image) : camera_(camera), image_(image) {}

 private:
  void OnFirstFrame() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    const Vec2 picture = image_->sprite.size, zoom = camera_->ViewSize() / picture;
    // The larger ratio covers both ways: a picture of 8x4 in a view of 16x10 has ratios 2 and 2.5,
    // and becomes 20x10.
    if (image_->sprite) node().SetSize(picture * std::max(zoom.x, zoom.y));
  }

  Ref<Camera> camera_;
  Ref<Image> image_;
};

}  // namespace

Camera& AddCamera(Node& scene) {
  auto& camera = scene.AddChild("Camera", {.position = {0, 0, -kCameraDistance}}).Add<Camera>();
  camera.background = Palette::kPaper;
  return camera;
}

Image& AddBackdrop(Camera& camera, std::string_view sprite) {
  // The offset undoes the camera's own -10, which puts the picture at z = 0.
  Image& image = AddPicture(camera.node(), sprite, {.position = {0, 0, kCameraDistance}});
  image.order = kBehindEverything;
  image.node().Add<CoverView>(camera, image);
  return image;
}
