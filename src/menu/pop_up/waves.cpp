/*
 * Gives a level button its delay in a wave from its row and column alone, by formula or from a
 * table. The tables are read without a check, so both must lie within the grid of games and
 * levels.
 */
#include "menu/pop_up/waves.h"

#include <cstdlib>

#include "menu/characters.h"

namespace Menu::Waves {
namespace {

constexpr float kStep = 0.2f;
constexpr int kButtons = kGamesPerCharacter * kLevelsPerGame;

constexpr float kDrop[kGamesPerCharacter][kLevelsPerGame]{
    {0, 0.2f, 0.4f, 0.2f, 0},
    {0.2f, 0.4f, 0.6f, 0.4f, 0.2f},
    {0, 0.2f, 0.4f, 0.2f, 0},
};
// The largest entry of the table, so WaveDropI runs the wave backwards and its delays start at 0.
constexpr float kDropLength = 0.6f;

constexpr float kSpiral[kGamesPerCharacter][kLevelsPerGame]{
    {0, 0.05f, 0.1f, 0.15f, 0.2f},
    {0.25f, 0.3f, 0.35f, 0.4f, 0.45f},
    {0.5f, 0.55f, 0.6f, 0.65f, 0.75f},
};
constexpr float kSpiralLength = 0.75f;

}  // namespace

float Wave00(int row, int column) { return (row + column) * kStep; }
float Wave24(int row, int column) { return (kButtons - row - column) * kStep; }
// The middle column starts at once, the outer ones 0.4 s later.
float Wave3X(int, int column) { return std::abs(column - kLevelsPerGame / 2) * kStep; }
float WaveDrop(int row, int column) { return kDrop[row][column]; }
float WaveDropI(int row, int column) { return kDropLength - kDrop[row][column]; }
float Spiral(int row, int column) { return kSpiral[row][column]; }
float SpiralI(int row, int column) { return kSpiralLength - kSpiral[row][column]; }

}  // namespace Menu::Waves
