/*
 * Builds index lists, filled lists and random vectors, and writes grids to the debug log. A
 * shuffled index list is the ascending one passed through ShuffleArray, and both grid printers
 * share PrintRows, differing only in how a cell is shown.
 */
#include "core/helpers/utils.h"

#include <numeric>

namespace Utils {
namespace {

template <class T>
void PrintRows(const Array2d<T>& grid, auto show) {
  // The whole grid is gathered into one text, so it goes out as one log entry and no other message
  // can fall between its rows.
  std::string text;
  for (int row = 0; row < grid.Height(); ++row) {
    if (row > 0) text += '\n';
    for (int col = 0; col < grid.Width(); ++col) text += fmt::format(" {}", show(grid(row, col)));
  }
  Log::Debug("{}", text);
}

}  // namespace

// A length of 0 gives an empty list. It must not be negative, which as a vector size would turn
// huge and throw.
std::vector<int> IndexedArray(int length) {
  std::vector<int> indexes(length);
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

std::vector<int> ShuffledIndexArray(int length) {
  std::vector<int> indexes = IndexedArray(length);
  ShuffleArray(indexes);
  return indexes;
}

std::vector<int> PopulatedArray(int length, int value) { return std::vector<int>(length, value); }

std::vector<Color> ColoredArray(Color color, int length) {
  return std::vector<Color>(length, color);
}

std::string FixSlashesInPath(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

Vec2 RandomVector2(int range) {
  return {static_cast<float>(Random::Int(0, range)), static_cast<float>(Random::Int(0, range))};
}

Vec3 RandomVector3(float range, int flag) {
  const auto draw = [range] { return Random::Float(-range, range); };
  if (flag == 0) return {draw(), draw(), draw()};
  if (flag == 1) return {draw(), draw(), 0};
  return {};
}

Vec3 RandomVector3Unsigned(float range) {
  return {Random::Float(0, range), Random::Float(0, range), Random::Float(0, range)};
}

void print2dArray(const Array2d<int>& grid) {
  PrintRows(grid, [](int value) { return value; });
}

void PrintX(const Array2d<bool>& flags) {
  PrintRows(flags, [](bool flag) { return flag ? "O" : "X"; });
}

}  // namespace Utils
