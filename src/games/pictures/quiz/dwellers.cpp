/*
 * Gathers the animals, their picture names and the label translations for the habitats a level
 * offers. ReadDwellers goes through the habitats in order and lets ReadHomes add to one shared
 * result, so animals and pictures stay in step and names follows the order of habitats. The first
 * fault ends the reading and is returned alone, without what was gathered before it.
 */
#include "games/pictures/quiz/dwellers.h"

#include <fmt/format.h>

#include "core/helpers/utils.h"

namespace Quiz {
namespace {

/// As the content names them, in the order of Trait.
constexpr std::array<std::string_view, 8> kHabitatNames{
    "wetlands", "forest", "desert", "ice", "sea", "mountain", "savannah", "river"};

std::string Refused(const char* file, const std::string& fault) {
  return fmt::format("{} {}", file, fault);
}

/// Why the animals of a habitat cannot be dealt, if they cannot. An animal that would be at home
/// in two of the boxes sits the level out.
std::optional<std::string> ReadHomes(const Json& dwellers, Trait habitat,
                                     std::span<const Trait> offered, Dwellers& read) {
  const std::string_view name = kHabitatNames[static_cast<int>(habitat)];
  const std::vector<Json::Member> members = dwellers.Members();
  // The limit is tested before the loop, so a list of 41 animals is refused without looking up a
  // single picture.
  if (members.empty() || std::ssize(members) > kMostAnimals) {
    return fmt::format("has no animals of the habitat \"{}\", or more than {}", name, kMostAnimals);
  }
  for (const auto& [animal, otherHomes] : members) {
    if (!Sprite::Exists("emoji/" + animal)) {
      return fmt::format("has an animal \"{}\" that is no picture", animal);
    }
    bool fair = true;
    for (const Json& home : otherHomes.Items()) {
      const int other = Utils::ContainsInt(kHabitatNames, home.AsString());
      if (other < 0) return fmt::format("gives \"{}\" a home that is no habitat", animal);
      // With sea and river both offered, a crab of the sea that also lives in the river is left
      // out; with sea alone it stays. The loop runs on either way, so an unknown home later in the
      // list is still refused.
      fair = fair && !Utils::Contains(offered, Trait{other});
    }
    if (!fair) continue;
    read.animals.push_back({habitat, Sprite::Load("emoji/" + animal)});
    read.pictures.push_back("emoji/" + animal);
  }
  return std::nullopt;
}

}  // namespace

std::string NameOf(Trait habitat) { return std::string(kHabitatNames[static_cast<int>(habitat)]); }

Dwellers ReadDwellers(const LevelFile& animals, const LevelFile& labels,
                      std::span<const Trait> habitats) {
  if (!animals.fault.empty()) return {.fault = Refused(kAnimalsFile, animals.fault)};
  if (!labels.fault.empty()) return {.fault = Refused(kLabelsFile, labels.fault)};
  Dwellers read;
  for (const Trait habitat : habitats) {
    if (auto fault = ReadHomes(animals.json[NameOf(habitat)], habitat, habitats, read)) {
      return {.fault = Refused(kAnimalsFile, *fault)};
    }
    LabelsOfName names = TranslationsOf(labels.json[NameOf(habitat)], NameOf(habitat));
    if (!names.fault.empty()) return {.fault = Refused(kLabelsFile, names.fault)};
    if (read.names.emplace_back(std::move(names.translations)).empty()) {
      return {.fault = Refused(kLabelsFile,
                               fmt::format("has no names of the habitat \"{}\"", NameOf(habitat)))};
    }
  }
  // Tested after the loop, because one habitat may lose all its animals to the rule in ReadHomes
  // as long as another keeps some.
  if (read.animals.empty()) {
    return {.fault = Refused(kAnimalsFile, "has no animal at home in only one of the habitats")};
  }
  return read;
}

}  // namespace Quiz
