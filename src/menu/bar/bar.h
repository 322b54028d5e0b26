#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"

namespace Menu {

/// The hedge between the menu and the map, with the button that crosses it. It covers the screen
/// while one scene replaces the other, and outlives both. A second bar removes itself.
class Bar final : public Component {
 public:
  /// Where it stands in the world while the camera is at the origin.
  static constexpr Vec3 kHome{0, -5, 0};
  static constexpr int kOrderInMenu = 3, kOrderOnMap = 6;

  static inline Ref<Bar> Instance;

  AudioClip marblelandClip;  ///< Spoken on the way back to the menu.
  float coverDuration = 0.4f;
  float coverWait = 1;  ///< From the load of the new scene until the bar uncovers it.
  Ref<Animator> animator;
  Ref<Node> button;
  Ref<Node> barGlow, buttonGlow;
  Ref<Image> buttonWorldSprite, buttonTreeSprite;
  Ref<SortingGroup> sortingGroup;
  std::string cover_from_bottom_anim = "CoverUp", uncover_from_bottom_anim = "UncoverUp";
  std::string cover_from_top_anim = "CoverDown", uncover_from_top_anim = "UncoverDown";

  /// Set by the scene that shows the bar.
  Action callbackButtonAction;

  void CallbackButton();
  void GoMap();
  void GoMenu(const Camera* cam = nullptr);
  /// Fades the button's icon over to the tree, which leads to the menu, or to the world.
  void SetSprite(bool tree);
  /// The glow says that a pet can be adopted.
  void EnableGlow(bool enabled);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  bool Lock();
  Sequence Cover(bool from_menu);
  bool SceneLoaded(const std::string& scene);
  Sequence Uncover(bool from_menu);

  bool locked_ = false;  // From the press until the next scene has loaded.
  SequenceHandle uncovering_;
};

}  // namespace Menu
