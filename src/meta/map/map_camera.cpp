#include "core/helpers/routines.h"
#include "meta/map/map.h"

namespace Menu {
namespace {

constexpr float kHalfMapHeight = 11.5f;

}  // namespace

void Map::Pan(Vec2 pixels) {
  // Zoomed in, a pixel covers less of the map, and the map must still move with the finger.
  const float unitsPerPixel = screen2world_ * cam->orthographicSize / startSize_;
  const Vec3 wanted = cam->node().LocalPosition() - pixels * unitsPerPixel;
  const float heightLimit = kHalfMapHeight - cam->orthographicSize;
  cam->node().SetLocalPosition({std::clamp(wanted.x, minPos, maxPos),
                                std::clamp(wanted.y, -heightLimit, heightLimit), wanted.z});
}

void Map::Zoom(float zoom, bool show_lense) {
  const auto approach = [this, zoom](float t) {
    cam->orthographicSize = Lerp(cam->orthographicSize, zoom, t);
  };
  zoomRoutine_.Stop();
  zoomRoutine_ = StartSequence(Routines::WhileDo(
      zoomDuration, approach, [this, show_lense] { lenseButton->SetActive(show_lense); }));
}

void Map::Move(Vec2 position) {
  moveRoutine_.Stop();
  moveRoutine_ = StartSequence(Routines::While(zoomDuration, [this, position](float t) {
    cam->node().SetLocalPosition(Lerp(cam->node().LocalPosition(), Vec3{position, kCameraZ}, t));
  }));
}

// The bar stands in the world, so it has to follow both pan and zoom to stay put on the screen.
void Map::OnLateUpdate() {
  const float scale = cam->orthographicSize / zoomOutSize;
  bar_->node().SetLocalScale(scale).SetPosition(cam->node().Position().xy() + barOffset_ * scale);
}

}  // namespace Menu
