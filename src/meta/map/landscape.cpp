#include "meta/map/landscape.h"

#include "kit/widgets/widgets.h"
#include "menu/dialog.h"
#include "platform/render/camera.h"

namespace Menu {
namespace {

constexpr int kWaveOrder = -3, kGroundOrder = -2, kPropOrder = -1;

/// Discs on a node that is flattened, as ground is when seen from the side.
class Ground final : public Graphic {
 public:
  struct Disc {
    Rect bounds;
    Color color;
  };

  std::vector<Disc> discs;

  void Paint(const Painter& painter) const override {
    for (const Disc& disc : discs) {
      painter.RoundedBox(disc.bounds, disc.bounds.Width() / 2, disc.color);
    }
  }
};

void AddGround(Node& scene, const Json& plan) {
  const Vec2 flattening{1, plan["flattening"].AsFloat(1)};
  auto& ground = scene.AddChild("Ground").SetLocalScale({flattening, 1}).Add<Ground>();
  ground.order = kGroundOrder;
  for (const Json& disc : plan["ground"].Items()) {
    const float width = 2 * disc["radius"].AsFloat();
    ground.discs.push_back({Rect::Around(PlaceIn(disc["at"]) / flattening, {width, width}),
                            Color::Hex(disc["colour"].AsInt())});
  }
}

Clip Afloat(Node& node, float period) {
  const float y = node.LocalPosition().y;
  return Clip()
      .Y(node, {{0, y}, {period / 2, y + 0.14f}, {period, y}})
      .Angle(node, {{0, -3}, {period / 2, 3}, {period, -3}})
      .Loop();
}

void AddWaves(Node& scene, const Json& plan) {
  Node& waves = scene.AddChild("Waves");
  Animate(waves, Clip().X(waves, {{0, -0.2f}, {2.5f, 0.2f}, {5, -0.2f}}).Loop());
  for (const Json& at : plan["waves"].Items()) {
    AddPicture(waves, "meta/props/wave", {.position = PlaceIn(at)}).order = kWaveOrder;
  }
}

void AddProps(Node& scene, const Json& plan) {
  Node& props = scene.AddChild("Props");
  float period = 2.6f;
  for (const Json& prop : plan["props"].Items()) {
    const Placement at{.position = PlaceIn(prop["at"]), .scale = prop["scale"].AsFloat(1)};
    Image& picture = AddPicture(props, prop["sprite"].AsString(), at);
    picture.order = kPropOrder;
    // Each at its own pace, or the whole sea would nod in step.
    if (prop["floats"].AsBool()) Animate(picture.node(), Afloat(picture.node(), period += 0.15f));
  }
}

}  // namespace

void AddLandscape(Node& scene, const Json& plan) {
  AddWaves(scene, plan);
  AddGround(scene, plan);
  AddProps(scene, plan);
}

}  // namespace Menu
