#pragma once

#include "kit/color_option.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/shapes.h"

/// The bar at the top of a game. It slides in when a round is won, fills, and slides out again.
/// Amounts run from 0 to 1; stars start at points in the camera's local space.
class Progress final : public Component {
 public:
  struct ColorOptionConfig {
    ColorOption colorOption;
    Sprite starSprite;
    Color backgroundColor;
    Color fillColor;
  };

  Ref<Animator> animator;
  Ref<Node> rect;
  Ref<Image> star;
  Ref<RoundedBox> completionFill;
  Ref<RoundedBox> completionBg;
  float showDuration = 0.7f;
  float fillDuration = 0.8f;
  float hideWait = 1;
  std::vector<ColorOptionConfig> colorConfigs;

  void SetColor(ColorOption colorOption);
  void SetAmount(float amount, bool animation);

  /// Fills when one star has arrived. Without a camera no star flies, and it fills all the same.
  void SetAmount(float amount, Vec3 start, Ref<Camera> cam);

  /// The same with stars that all leave at once.
  void SetAmount(float amount, const std::vector<Vec3>& starts, Ref<Camera> cam,
                 float midPointRange);

  /// A star leaves every `span` seconds, and each adds its share when it arrives.
  void SetAmount(float amount, const std::vector<Vec3>& starts, Ref<Camera> cam, float span,
                 float midPointRange, float size);

  void SetAutohide(bool autoHide, bool show, bool hide);

  /// Puts the bar out of view.
  void ResetAnchor();

 private:
  enum class Slide { Hidden, Showing, Shown, Hiding };

  void OnFirstFrame() override { ResetAnchor(); }
  void Show();
  void Hide();
  void Fill(float amount);
  Sequence FillAndHide(float wait, float amount);
  Sequence SlideTo(float y, Slide arrived);
  Sequence SlideOut();

  Sprite starSprite_;
  Slide slide_ = Slide::Hidden;
  SequenceHandle moveRoutine_, fillRoutine_;
  bool autoHide_ = true;
};
