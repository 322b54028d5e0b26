/*
 * Puts the farm scene together: the camera, the harvest counter, and the controller with its
 * models and icons. The camera must come before SetModels, which reads its rotation. The land
 * itself is made later, on the controller's first frame, from the fields filled here.
 */
#include "games/arcade/farm/scene.h"

#include "core/manager_sound.h"
#include "games/arcade/farm/models.h"
#include "kit/widgets/cast.h"
#include "kit/widgets/stage.h"
#include "kit/widgets/widgets.h"
#include "menu/drop_down/desplegable2.h"
#include "platform/render/screen.h"

namespace Farm {
namespace {

/// What the hub does for a level: the music, and the back button.
class Arrival final : public Component {
  void OnFirstFrame() override {
    ManagerSound::PlayBackground(MusicOf(Cast::Bako));
    Desplegable2::Show();
    Desplegable2::Instance()->ShowBack();
  }
};

Camera& AddTiltedCamera(Node& scene) {
  // Columns 0 to 7 centre on x = 3.5, and rows 0 to 5 on z = 2.5.
  constexpr Vec3 kMiddleOfFarm{3.5f, 0.35f, 2.5f};
  constexpr float kLeastHalfHeight = 3.7f, kLeastHalfWidth = 5.2f;
  Camera& camera = AddCamera(scene);
  // Half the width is this size times the aspect, so narrow screens need a larger one. At an
  // aspect of 2 the height decides with 3.7; at 1 the width does with 5.2.
  camera.orthographicSize = std::max(kLeastHalfHeight, kLeastHalfWidth / Screen::Aspect());
  Node& eye = camera.node().SetLocalRotation({42, -16, 0});
  // Steps back 10 units against the direction of view, which keeps the farm's middle in the centre
  // of the picture.
  eye.SetPosition(kMiddleOfFarm + eye.WorldRotation().Direction({0, 0, -10}));
  AddBackdrop(camera, "games/arcade/farm/fields");
  return camera;
}

Text& AddCounter(Node& scene) {
  // Right of the middle, where it clears the barn's roof at every screen shape.
  const Placement corner{.position = {120, -58}, .size = {270, 84}, .anchors = Anchor::kTop};
  Node& pill = AddTile(AddCanvas(scene, "Harvests"), corner, Palette::kSnow).Face();
  AddPicture(pill, "emoji/carrot", {{-88, 0}, {58, 58}});
  return AddLabel(pill, std::string(), {{30, 0}, {170, 60}}, 46);
}

void Build(Node& scene) {
  Node& node = scene.AddChild("Farm");
  node.Add<Arrival>();
  auto& farm = node.Add<Controller>();
  farm.cam = AddTiltedCamera(scene);
  farm.counter_tmp = AddCounter(scene);
  SetModels(farm);

  // One icon for each entry of `statuses`, in the same order; watering comes twice there and so
  // does the droplet.
  constexpr const char* kIcons[]{"emoji/bucket",  "emoji/seedling", "emoji/droplet",
                                 "emoji/droplet", "emoji/carrot",   "emoji/tractor"};
  for (size_t i = 0; i < farm.statuses.size(); ++i) farm.statuses[i].icon = Sprite::Load(kIcons[i]);
}

}  // namespace

void RegisterScenes() { Scenes::Register("Farm", Build); }

}  // namespace Farm
