#pragma once

#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/scene/scenes.h"

/// Follows each scene's main camera and draws the effects into a picture over the whole screen,
/// which is how things of the world come to lie above the canvases.
class ScreenEffectsCamera final : public Component {
 public:
  Ref<Image> targetImage;
  Ref<Camera> cam;

  void CreateRenderTexture();

 private:
  void OnEnable() override { Scenes::loaded.Add(this, &ScreenEffectsCamera::OnSceneLoaded); }
  void OnDisable() override { Scenes::loaded.Remove(this, &ScreenEffectsCamera::OnSceneLoaded); }
  void OnLateUpdate() override;
  void OnSceneLoaded(Node& scene, Scenes::Mode mode);

  Ref<Camera> mainCamera_;
};
