#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/level_file.h"

namespace Safari {

inline constexpr char kPlacesFile[] = "games/arcade/safari/places.json";

/// The animals of a place, by the names of their skins: "games/arcade/safari/zebra".
struct Herd {
  std::vector<std::string> skins;
  std::string fault;  ///< Why they cannot be shown, with the file at fault; then there are none.
};

/// A place has no more animals: each is read and checked as the level loads, and a place has 8.
inline constexpr int kMostAnimals = 30;

/// Reads the animals of a place from places.json, {"savannah": {"animals": ["zebra"]}}, and sees
/// that each skin can play each of the `manners`.
Herd ReadHerd(const LevelFile& places, std::string_view place,
              std::span<const std::string_view> manners);

}  // namespace Safari
