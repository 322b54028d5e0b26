#pragma once

#include "core/v4.h"
#include "platform/animation/skeleton_data.h"

/// What is a pet's own in the pet scene.
struct TamagochiAnimal {
  Sprite Background;
  SkeletonAsset skeletonData;
  V4 resourcesOnCompletingBar;

  /// By the pet's name in the catalogue.
  static TamagochiAnimal Load(const std::string& name);
};
