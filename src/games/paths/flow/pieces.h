#pragma once

#include "kit/behaviours/press_timer.h"
#include "kit/grid/grid_cell.h"
#include "platform/animation/animator.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"

namespace Flow {

class Controller;

/// One end of a portal.
class Portal final : public Component {
 public:
  Ref<Animator> animator;
  Ref<Image> sprite_center, sprite_frame;

  void Init() { SetSpritesActive(false); }
  void Show();
  void Hide() { animator->Play("Hide"); }
  void Paint(::Color color) { sprite_center->color = color; }
  void Unpaint() { Paint(kWhite); }

 private:
  void SetSpritesActive(bool active);
};

/// The fruit at one end of a path.
class Point final : public Component {
 public:
  Ref<Image> spriteRenderer;
  Ref<Animator> animator;
  Vec2 position;  ///< Its place under the board's root.

  void Grow() { animator->Play("Grow"); }
  void Show() { animator->Play("Show"); }
  void Hide() { animator->Play("Hide"); }
};

/// A piece of hedge.
class Wall final : public Component {
 public:
  Ref<Image> sprite;

  void SetOpacity(float opacity) { sprite->color.a = opacity; }
};

/// A square of the board. It passes the pointer on to the controller.
class Cell final : public Component, public PointerListener {
 public:
  Ref<Graphic> centerSprite, frameSprite;
  Ref<Controller> controller;
  GridCell place;
  Ref<Portal> portal;
  std::vector<Ref<Wall>> walls;

  /// Remembers the template's colours.
  void Init();
  void Color(::Color color) { centerSprite->color = color; }
  void Uncolor() { Color(centerColor_); }
  void Empty() { Color(frameSprite->color); }
  void Hide() { SetOpacity(0); }
  void FadeIn();
  void FadeOut();

 private:
  void OnPress() override;
  void OnPointerEnter() override;
  void OnRelease() override;
  void SetOpacity(float opacity);

  ::Color centerColor_, frameColor_;
};

/// Times a press on the character.
using Click = PressTimer;

}  // namespace Flow
