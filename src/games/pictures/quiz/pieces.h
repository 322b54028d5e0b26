#pragma once

#include "games/pictures/quiz/habitats.h"
#include "platform/animation/animator.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"
#include "platform/render/text.h"

namespace Quiz {

class Controller;

/// The box of one habitat.
class Answer final : public Component {
 public:
  Ref<Animator> animator;  ///< With the states "Focus", "Unfocus" and "Bounce".
  Ref<Text> traitText;
  Ref<Image> traitSprite;
  Ref<Graphic> boundarySpriteRenderer;

  Trait trait{};
  Rect limits;  ///< The drop area in the world. It does not follow the animations.

  void SetTrait(const TraitEntry& entry);
  bool IsOver(Vec3 position) const { return limits.Contains(position.xy()); }
  void Focus(bool focus);
  void Bounce(float wait);

 private:
  void OnFirstFrame() override { limits = boundarySpriteRenderer->Bounds(); }

  bool focused_ = false;
};

/// An animal to carry home.
class Card final : public Component, public PointerListener {
 public:
  static constexpr int kLyingOrder = 1, kLiftedOrder = 7;

  static inline float speed = 10;  ///< The share of the way to the finger it makes in a second.
  static inline float ret = 10;    ///< The seconds that it takes to slide back.
  static inline Ref<Controller> controller;

  Ref<Image> animalSprite, cardSprite;
  Event<> lifted, delivered;

  Trait trait{};
  bool blocked = false;
  Vec3 startingPos;

  void SetUp() { startingPos = node().LocalPosition(); }
  void SetOrder(int order);
  void SetBlocked(bool block) { blocked = block; }
  void SetAnimal(const Animal& animal);
  void Return();
  void Destroy();

 private:
  void OnPress() override;
  void OnRelease() override;
  Sequence TrackFinger();

  SequenceHandle routine_;
};

}  // namespace Quiz
