#pragma once

#include "platform/input/listeners.h"
#include "platform/render/image.h"
#include "platform/render/mask.h"

namespace Menu {

/// A pet's place on the map: a white silhouette until it is adopted, and then the pet itself.
class MapButton final : public Component, public PointerListener {
 public:
  Ref<Image> spriteAnimal;
  Ref<Mask> spriteMask;  ///< Cuts `whiteObject` to the pet's outline.
  Ref<Node> whiteObject;
  Ref<Node> starParent, exclamationParent;
  int id = 0;
  bool bought = false;
  Ref<Node> animatedFigure;

  void SetBought(bool isBought);

 private:
  void OnFirstFrame() override { spriteMask->sprite = spriteAnimal->sprite; }
  void OnPointerEnter() override { pressed_ = true; }
  void OnPointerExit() override { pressed_ = false; }
  void OnPress() override;
  void OnRelease() override;

  bool pressed_ = false;
};

}  // namespace Menu
