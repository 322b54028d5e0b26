/*
 * Declares the title screen's component. Its clips and nodes are public so that the code building
 * the scene can fill them in, which must happen before OnFirstFrame uses them.
 */
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

/// The title screen.
class Lobby final : public Component {
 public:
  AudioClip BackgroundClip;
  AudioClip LocutionClip;
  Ref<Node> privacyPolicyButton;
  Ref<Node> privacyPolicyPanel;

  void PlayCallback();
  void PrivacyPolicyCallback() { privacyPolicyPanel->SetActive(true); }
  void CloseCallback() { privacyPolicyPanel->SetActive(false); }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
};
