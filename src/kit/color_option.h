#pragma once

#include <algorithm>
#include <vector>

/// A game's colour theme: the star it pays. The order is that of the four resources.
enum class ColorOption { Blue, Purple, Red, Green };

inline constexpr ColorOption kColorOptions[]{ColorOption::Blue, ColorOption::Purple,
                                             ColorOption::Red, ColorOption::Green};

/// The first of the configs with that `colorOption`, or else the very first.
template <class Config>
const Config& ConfigFor(const std::vector<Config>& configs, ColorOption option) {
  const auto found = std::ranges::find(configs, option, &Config::colorOption);
  return found == configs.end() ? configs.at(0) : *found;
}
