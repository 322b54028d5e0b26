#pragma once

#include <span>
#include <string_view>

#include "core/v4.h"
#include "platform/animation/skeleton_data.h"

/// What is a pet's own in the pet scene.
struct TamagochiAnimal {
  /// The animations that the map and the pet scene play.
  static constexpr std::string_view kAnimations[]{"idle", "clean", "eat", "happy"};

  Sprite Background;
  SkeletonAsset skeletonData;
  V4 resourcesOnCompletingBar;
  /// Why the pet's file cannot give all of this, naming the file at fault; else empty. Then what
  /// it can give is there, and what it cannot is left empty: no skin, no picture, no reward.
  std::string fault;

  /// By the pet's name in the catalogue, from meta/AnimalsTamagochi/. It logs nothing, so that the
  /// map or the pet scene says in one line what it leaves out.
  static TamagochiAnimal Load(const std::string& name);
};
