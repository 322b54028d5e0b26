/*
 * Sets up the first scene and asks for it to be loaded. Start registers a builder under
 * kFirstScene, initializes the scene manager and the ratios, then requests the load; the builder
 * makes the hub with its three sounds, the screen effects, and either the splash or a component
 * that moves on to the requested scene.
 */
#include "app/app.h"

#include "core/main.h"
#include "core/manager_scenes.h"
#include "kit/effects/screen_fx.h"
#include "kit/ratios.h"
#include "menu/scenes.h"

namespace {

/// Leaves for another scene once the start-up has asked for its overlays.
class Shortcut final : public Component {
 public:
  explicit Shortcut(std::string scene) : scene_(std::move(scene)) {}

 private:
  void OnFirstFrame() override { ManagerScenes::LoadScene(scene_); }

  std::string scene_;
};

void BuildFirstScene(Node& scene, const std::string& shortcut) {
  auto& hub = scene.AddChild("Main").Add<Main>();
  hub.scorePointsSound = AudioClip::Load("kit/sounds/score");
  hub.goodAnswer = AudioClip::Load("kit/sounds/good");
  hub.wrongAnswer = AudioClip::Load("kit/sounds/wrong");
  scene.AddChild(MakeScreenFX());

  if (shortcut.empty()) return Menu::AddSplash(scene);
  scene.AddChild("Shortcut").Add<Shortcut>(shortcut);
}

}  // namespace

void App::Start(const std::string& scene) {
  // Naming kFirstScene counts as no shortcut, since the first scene would otherwise load itself
  // again from its own first frame.
  const std::string shortcut = scene == kFirstScene ? "" : scene;
  Scenes::Register(kFirstScene, [shortcut](Node& first) { BuildFirstScene(first, shortcut); });
  ManagerScenes::Initialize();
  Ratios::Initialize();
  Scenes::Load(kFirstScene, Scenes::Mode::Single);
}
