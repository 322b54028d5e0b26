#pragma once

#include "kit/hand.h"
#include "kit/level.h"
#include "platform/animation/skeleton.h"
#include "platform/input/listeners.h"

namespace MatchRotation {

/// A picture is cut into tiles and some are turned. A tap turns a tile by a quarter.
class Controller final : public Level {
 public:
  // Set by the scene.
  int cols = 1, rows = 1;
  int minWrongPieces = 2;
  std::vector<Sprite> textures;
  Ref<Node> model;      ///< Its position and scale are the frame of the whole picture.
  Template tilePrefab;  ///< One unit square, with an Image, a collider and a Division.
  Color fillColor{1, 235 / 255.f, 4 / 255.f};
  Ref<Graphic> backgroundSprite;
  Ref<Hand> hand;  ///< Optional.
  Ref<Skeleton> characterSpine;
  bool animate = false;  ///< The character cheers.
  AudioClip pieceSound;
  float rotationTime = 0.1f;
  float levelCompletedTime = 0;  ///< How long a solved picture stays.

  std::vector<Ref<Node>> divisions;  ///< Row by row from the upper left.
  std::vector<int> answers;          ///< Each tile's quarter turns away from upright.
  int wrong = 0;                     ///< The tiles that are not upright.

  void rotateSingle(int tile);

 private:
  void Start2() override;
  void End2() override;
  void Restart2() override;

  void ShufflePictures();
  void buildPieces();
  Node& AddDivision(const Sprite& picture, int col, int row);
  void rotatePieces();
  void PlaceHand();
  Sequence rotateSingleAnimation(int tile);
  Sequence FinishPicture();

  std::vector<int> indexs_;
  size_t index_ = 0;                   // Of the next picture in that order.
  std::vector<SequenceHandle> turns_;  // Each tile's latest.
  int lastTapped_ = -1;
};

class Division final : public Component, public PointerListener {
 public:
  void setRefs(Controller& parent, int index) {
    parent_ = parent;
    index_ = index;
  }

 private:
  void OnPress() override { parent_->rotateSingle(index_); }

  Ref<Controller> parent_;
  int index_ = 0;
};

}  // namespace MatchRotation
