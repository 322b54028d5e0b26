/*
 * Draws through a second camera into a texture that an image shows, and keeps this camera at the
 * main one's place and zoom, so that both views line up.
 */
#include "kit/effects/screen_effects_camera.h"

#include "platform/render/screen.h"
#include "platform/render/texture.h"

void ScreenEffectsCamera::CreateRenderTexture() {
  // The screen size is read only here, so a new size needs another call.
  cam->target = Texture::MakeTarget(Screen::Size());
  cam->SetEnabled(true);
  targetImage->sprite = {.texture = cam->target, .size = Screen::Size()};
  targetImage->color = kWhite;
}

void ScreenEffectsCamera::OnSceneLoaded(Node&, Scenes::Mode) {
  mainCamera_ = Camera::Main();
  if (mainCamera_) cam->orthographicSize = mainCamera_->orthographicSize;
}

void ScreenEffectsCamera::OnLateUpdate() {
  if (!mainCamera_) return;
  node().SetPosition(mainCamera_->node().Position());
  cam->orthographicSize = mainCamera_->orthographicSize;  // Games zoom after they have loaded.
}
