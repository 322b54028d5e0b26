#include "meta/pet/tamagochi_animal.h"

#include <fmt/core.h>

#include "core/manager_items.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace {

/// A bar pays from 0.25 to 0.75 of a star of each kind, times the scene's 20.
constexpr float kRichestBar = 50;

/// Why a skin cannot be read, without a word in the log. Its rig is read, once for all the pets
/// that share it, as the skin is loaded: reading it again for each of a dozen pets would slow the
/// map's load by a tenth.
std::optional<std::string> FaultOfSkin(const std::string& skin) {
  const std::string file = skin + ".skin.json";
  const std::optional<std::string> text = Assets::Read(file);
  if (!text) return file + " is missing";
  const std::optional<Json> json = Json::Parse(*text);
  if (!json) return file + " is damaged";
  const std::vector<Json> bones = (*json)["bones"].Items();
  if (bones.empty()) return file + " has no bones";
  for (const Json& bone : bones) {
    if (bone["sprite"].IsString() && !Sprite::Exists(bone["sprite"].AsString())) {
      return fmt::format("{} names no picture \"{}\"", file, bone["sprite"].AsString());
    }
  }
  if (!Assets::Exists("rigs/" + (*json)["rig"].AsString() + ".json")) {
    return fmt::format("{} names no rig with \"rig\"", file);
  }
  return std::nullopt;
}

}  // namespace

TamagochiAnimal TamagochiAnimal::Load(const std::string& name) {
  const std::string file = "meta/AnimalsTamagochi/" + name + ".json";
  const std::optional<std::string> text = Assets::Read(file);
  const std::optional<Json> data = text ? Json::Parse(*text) : std::nullopt;
  if (!data) return {.fault = fmt::format("{} is {}", file, text ? "damaged" : "missing")};

  TamagochiAnimal pet;
  const auto fail = [&pet](std::string fault) {
    if (pet.fault.empty()) pet.fault = std::move(fault);
  };
  const std::string skin = (*data)["skeletonData"].AsString();
  if (skin.empty()) {
    fail(file + " names no skin with \"skeletonData\"");
  } else if (const auto fault = FaultOfSkin(skin)) {
    fail(fmt::format("{} names a skin that cannot be shown: {}", file, *fault));
  } else {
    pet.skeletonData = SkeletonData::Load(skin);
    for (const std::string_view animation : kAnimations) {
      if (pet.skeletonData->animations.contains(animation)) continue;
      fail(fmt::format("{} names a skin whose rig has no animation \"{}\"", file, animation));
      pet.skeletonData = nullptr;
      break;
    }
  }
  const std::string background = (*data)["Background"].AsString();
  if (Sprite::Exists(background)) {
    pet.Background = Sprite::Load(background);
  } else {
    fail(fmt::format("{} names no picture with \"Background\": {}", file,
                     (*data)["Background"].Write()));
  }
  const std::optional<V4> reward = AmountsIn((*data)["resourcesOnCompletingBar"], kRichestBar);
  if (reward) {
    pet.resourcesOnCompletingBar = *reward;
  } else {
    fail(fmt::format("{} has no \"resourcesOnCompletingBar\" of four amounts from 0 to {}", file,
                     kRichestBar));
  }
  return pet;
}
