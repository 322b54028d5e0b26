/*
 * Reads a pet's JSON file into a TamagochiAnimal. Load goes through skin, background and reward in
 * turn. A bad one is reported in the fault and the others are still filled in, so the caller may
 * get a pet that is only partly complete.
 */
#include "meta/pet/tamagochi_animal.h"

#include <fmt/core.h>

#include "core/manager_items.h"
#include "kit/level_file.h"
#include "platform/storage/json.h"

namespace {

/// A bar pays from 0.25 to 0.75 of a star of each kind, times the scene's 20.
constexpr float kRichestBar = 50;

}  // namespace

TamagochiAnimal TamagochiAnimal::Load(const std::string& name) {
  const std::string file = "meta/AnimalsTamagochi/" + name + ".json";
  const LevelFile read = LevelFile::Read(file);
  // Without a readable file there is nothing to fill in, so only the fault comes back.
  if (!read.fault.empty()) return {.fault = fmt::format("{} {}", file, read.fault)};
  const Json& data = read.json;

  TamagochiAnimal pet;
  const auto fail = [&pet](std::string fault) {
    // Keeps the first fault: if skin and reward are both bad, only the skin is named.
    if (pet.fault.empty()) pet.fault = std::move(fault);
  };
  const std::string skin = data["skeletonData"].AsString();
  if (skin.empty()) {
    fail(file + " names no skin with \"skeletonData\"");
  } else if (const auto fault =
                 SkeletonData::FaultOf(skin, kAnimations, SkeletonData::Pictures::kNamed)) {
    fail(fmt::format("{} names a skin that cannot be shown: {}", file, *fault));
  } else {
    pet.skeletonData = SkeletonData::Load(skin);
  }
  const std::string background = data["Background"].AsString();
  if (Sprite::Exists(background)) {
    pet.Background = Sprite::Load(background);
  } else {
    fail(fmt::format("{} names no picture with \"Background\": {}", file,
                     data["Background"].Write()));
  }
  // An amount at the ceiling of 50 pays 1000 with the scene's default factor of 20.
  const std::optional<V4> reward = AmountsIn(data["resourcesOnCompletingBar"], kRichestBar);
  if (reward) {
    pet.resourcesOnCompletingBar = *reward;
  } else {
    fail(fmt::format("{} has no \"resourcesOnCompletingBar\" of four amounts from 0 to {}", file,
                     kRichestBar));
  }
  return pet;
}
