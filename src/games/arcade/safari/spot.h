#pragma once

#include "platform/animation/skeleton.h"

namespace Safari {

struct Animal {
  float sizeFactor = 1;
  bool flipped = false;
  Sprite foto;
  SkeletonAsset skeletonDataAsset;
  std::string animationName = "Idle";
};

/// A hiding place, from behind which an animal comes out for a while.
class Spot final : public Component {
 public:
  float sizeFactor = 1;
  bool flipped = false;
  Vec2 outPosition, hidePosition;  ///< Of the graphic's node, within its parent.
  Ref<Skeleton> graphic;
  float hideSize = 0.5f;  ///< The share of its size that an animal has while hidden.
  float showSpeed = 1;    ///< Movements a second.

  /// From ShowAnimal until it has hidden again.
  bool shown = false;
  int animal = -1;  ///< The one shown last, by its place in the controller's list.

  /// It begins to hide `duration` seconds after it began to show.
  void ShowAnimal(int index, const Animal& looks, float duration);

 private:
  void OnCreate() override { graphic->SetEnabled(false); }
  Sequence Visit(Animal looks, float duration);
  Sequence ShowRoutine(Animal looks, bool show);
};

}  // namespace Safari
