#pragma once

#include <array>

/// The patterns in which the level buttons grow in turn. Each gives a button's delay in seconds.
namespace Menu::Waves {

using Pattern = float (*)(int row, int column);

float Wave00(int row, int column);
float Wave24(int row, int column);
float Wave3X(int row, int column);
float WaveDrop(int row, int column);
float WaveDropI(int row, int column);
float Spiral(int row, int column);
float SpiralI(int row, int column);

inline constexpr std::array<Pattern, 7> kAll{Wave00,    Wave24, Wave3X, WaveDrop,
                                             WaveDropI, Spiral, SpiralI};

}  // namespace Menu::Waves
