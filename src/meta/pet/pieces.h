#pragma once

#include <array>

#include "kit/widgets/widgets.h"
#include "platform/input/listeners.h"

namespace Menu {

/// One of the pet's needs. It slides up to make room for the panel beneath it.
class TamagochiBar final : public Component {
 public:
  Ref<Node> contentRT;
  Ref<Node> panelParent;
  Ref<RoundedBox> fillImage;
  float moveDuration = 0.25f;

  void SetFill(float value) { fillImage->fillAmount = value; }
  /// While it is still easing, this only changes where to.
  void SetFill(float value, float duration);
  void MoveY(float height);

 private:
  Sequence EaseFill(float duration);

  float targetValue_ = 0;
  SequenceHandle routine_;
};

/// The tray with the things that meet the selected need.
class TamagochiPanel final : public Component {
 public:
  static constexpr int kItems = 3;

  std::array<Ref<Image>, kItems> images;  ///< The parent of each is its holder.
  std::array<Ref<Graphic>, kItems> selections;
  Ref<Graphic> frameImage;
  float scalingDuration = 0.125f;

  void SetHeight(float height);
  /// Without a third picture, the other two share the tray.
  void SetImages(const Sprite& s1, const Sprite& s2, const Sprite& s3 = {});
  void Select(int id) { selections.at(id)->SetEnabled(true); }
  void ClearSelection();
  void SetColor(Color color) { frameImage->color = color; }

 private:
  void OnFirstFrame() override { ClearSelection(); }

  SequenceHandle scaling_;
};

/// One thing on the tray.
class TamagochiItem final : public Component, public PointerListener {
 public:
  int item_id = 0;

 private:
  void OnPress() override;
  void OnRelease() override;
};

}  // namespace Menu
