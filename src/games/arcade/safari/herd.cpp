/*
 * Turns the animal names of one place into skin paths and checks each, stopping at the first
 * fault. The result holds either the whole list or a fault.
 */
#include "games/arcade/safari/herd.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/animation/skeleton_data.h"

namespace Safari {
namespace {

const std::string kFolder = "games/arcade/safari/";

}  // namespace

Herd ReadHerd(const LevelFile& places, std::string_view place,
              std::span<const std::string_view> manners) {
  // Builds a fresh Herd, so the skins gathered before the fault are dropped.
  const auto refused = [](const std::string& fault) {
    return Herd{.fault = fmt::format("{} {}", kPlacesFile, fault)};
  };
  if (!places.fault.empty()) return refused(places.fault);
  const std::vector<Json> animals = places.json[place]["animals"].Items();
  // Checked before the loop, so that an overlong list costs no skin checks.
  if (std::ssize(animals) > kMostAnimals) {
    return refused(fmt::format("has more than {} animals in \"{}\"", kMostAnimals, place));
  }
  Herd herd;
  for (const Json& animal : animals) {
    const std::string skin = kFolder + animal.AsString();
    // One of two that look alike would not be the wanted one.
    if (!animal.IsString() || std::ranges::find(herd.skins, skin) != herd.skins.end()) {
      return refused(fmt::format("names an animal of \"{}\" twice, or by no name", place));
    }
    if (auto fault = SkeletonData::FaultOf(skin, manners)) {
      return refused(
          fmt::format("has an animal \"{}\" that cannot be shown: {}", animal.AsString(), *fault));
    }
    herd.skins.push_back(skin);
  }
  // An empty list is a fault too: a herd without a fault has at least one animal, which the
  // controller needs to start.
  if (herd.skins.empty()) return refused(fmt::format("has no animals in \"{}\"", place));
  return herd;
}

}  // namespace Safari
