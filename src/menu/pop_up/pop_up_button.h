#pragma once

#include "kit/widgets/widgets.h"
#include "platform/animation/animator.h"

namespace Menu {

class PopUp;

/// Starts one level, when a press that began on it ends on it.
class PopUpButton final : public Component, public PointerListener {
 public:
  Ref<Animator> animator;  ///< With the state "Grow".
  Ref<Text> numberText;
  Tile button_sprite;
  Ref<Node> completedObject;
  Ref<PopUp> popUp;
  int gameIndex = 0;
  int levelIndex = 0;

  void SetValues(int game, int level);
  void SetCompleted(bool yes, Swatch look);
  void SetSprite(Swatch look) { button_sprite.SetSwatch(look); }
  void PlayAnimation() { animator->Play("Grow"); }

 private:
  void OnClick() override;
};

/// Closes the pop-up as soon as it is pressed.
class PopUpClose final : public Component, public PointerListener {
 public:
  Ref<PopUp> popUp;

 private:
  void OnPress() override;
};

/// A game's picture in a coloured frame.
class PopUpIcon final : public Component {
 public:
  Ref<Image> spriteIcon;
  Ref<Graphic> spriteColor;

  void SetIcon(Sprite sprite, Color color);
};

}  // namespace Menu
