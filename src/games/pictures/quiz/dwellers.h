#pragma once

#include <span>

#include "core/autotranslated.h"
#include "games/pictures/quiz/habitats.h"
#include "kit/level_file.h"

namespace Quiz {

inline constexpr char kAnimalsFile[] = "games/pictures/quiz/animals.json";
inline constexpr char kLabelsFile[] = "games/pictures/quiz/habitats.labels.json";

/// The picture of a habitat, "games/pictures/quiz/habitats/forest", and the name of its labels.
std::string NameOf(Trait habitat);

/// What the files give a level of some habitats.
struct Dwellers {
  std::vector<Animal> animals;                      ///< Those at home in only one of the habitats.
  std::vector<std::string> pictures;                ///< Of those animals, "emoji/crab".
  std::vector<std::vector<TextTranslation>> names;  ///< Of each habitat.
  std::string fault;  ///< Why the files cannot give them, with the file: then there is nothing.
};

/// A habitat has no more animals: more would take long to check, and a level deals a few.
inline constexpr int kMostAnimals = 40;

/// Reads animals.json, which gives each habitat its animals and their other homes,
/// {"sea": {"crab": ["river"]}}, and the habitats' labels.
Dwellers ReadDwellers(const LevelFile& animals, const LevelFile& labels,
                      std::span<const Trait> habitats);

}  // namespace Quiz
