#pragma once

#include "kit/grid/int_2d_array.h"
#include "menu/carousel/controller.h"
#include "menu/dialog.h"
#include "menu/pop_up/pop_up_button.h"
#include "menu/pop_up/waves.h"

namespace Menu {

/// One character's three games with their five levels each. Dragging the panel sideways swipes to
/// the neighbouring character.
class PopUp final : public Component {
 public:
  Ref<Camera> cam;
  Ref<Controller> controller;
  Ref<Node> panelTransform;  ///< What a drag moves, in world units.
  Curve panelCurve;          ///< How far it follows a drag; both run from 0 to 1.
  Tile panelFrame;
  Ref<Image> panelBackground;
  Plate charName;
  Ref<Skeleton> skeletonAnimation;
  Int2dArray buttonsId{kLevelsPerGame,
                       kGamesPerCharacter};  ///< The button at each place of a wave.
  std::vector<Ref<PopUpButton>> buttons;     ///< Row by row.
  std::vector<Ref<Graphic>> spriteBars;
  std::vector<Ref<PopUpIcon>> gameIcons;
  Color textColor;  ///< Of the number of a completed level.

  void SetInfo(const ButtonInfo& info);
  void SetPose(const ButtonInfo::Pose& pose);
  void ChangeAnim(const std::string& nameAnim) {
    skeletonAnimation->SetAnimation(0, nameAnim, true);
  }
  void PlayWave(Waves::Pattern pattern);

  void CallbackButton(const PopUpButton& button);
  void CallbackClose() { controller->CallbackClose(); }

  // The gesture on the panel.
  void Press();
  void Drag();
  void Release();

  /// Slides out to that side, +1 being the right, and comes back with the neighbour.
  void Swipe(int direction) { slide_ = StartSequence(SwipeOver(direction)); }
  void Return() { slide_ = StartSequence(Approach(panelPos_)); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void FitToScreen();
  void ShowLevels(const ButtonInfo& info);
  float PointerX() const;
  Sequence Approach(Vec3 target);
  Sequence SwipeOver(int direction);

  Vec3 panelPos_;
  float startDrag_ = 0;
  int directionDrag_ = 1;
  bool dragging_ = false;
  bool dragIsSwipe_ = false;
  SequenceHandle slide_;
};

/// Builds it, closed, and gives the menu the counter's place in it.
PopUp& AddPopUp(Node& scene, Camera& camera, Controller& menu);

}  // namespace Menu
