#include "meta/pet/tamagochi_animal.h"

#include "platform/storage/json.h"

TamagochiAnimal TamagochiAnimal::Load(const std::string& name) {
  const Json data = Json::Load("meta/AnimalsTamagochi/" + name + ".json");
  const Json reward = data["resourcesOnCompletingBar"];
  return {Sprite::Load(data["Background"].AsString()),
          SkeletonData::Load(data["skeletonData"].AsString()),
          {reward[0].AsFloat(), reward[1].AsFloat(), reward[2].AsFloat(), reward[3].AsFloat()}};
}
