#pragma once

#include "platform/animation/animator.h"
#include "platform/input/listeners.h"
#include "platform/render/image.h"

namespace FindPairs {

class Controller;

/// One card of the pool. It turns over when it is tapped, and then tells the controller.
class Card final : public Component, public PointerListener {
 public:
  // Set by the scene.
  Ref<Node> front, back;
  Template effectPrefab;  ///< Has an animator with the trigger "action".
  Ref<Image> frontSprite, backSprite;
  Sprite interrogante2;  ///< The back of a card that has been seen already.
  float flipRevealTime = 0.4f;
  float flipCoverTime = 0.2f;
  Event<> dealt;

  int id = 0;   ///< Of the picture: any two cards with the same one are a pair.
  int pos = 0;  ///< In the pool.
  bool hidden = true;
  bool blocked = true;  ///< It is no part of this board.
  bool fliping = false;
  Ref<Controller> controller;
  Ref<Animator> anim;

  void SetImage(int pictureId, int place, Sprite image, Controller& dealer);
  void SetBackImage(Sprite image) { backSprite->sprite = std::move(image); }
  /// Lays it face down at once.
  void TurnBack();
  /// Takes it out of play.
  void Hide();
  /// Celebrates a match.
  void Action() { anim->SetTrigger("action"); }
  Sequence Flip(float time, bool reveal, ::Action endCallback);
  void startFlipBack();

 private:
  void OnFirstFrame() override;
  void OnRelease() override;
  void ShowFace(bool face);
};

}  // namespace FindPairs
