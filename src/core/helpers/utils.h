#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/helpers/array_2d.h"
#include "platform/base/color.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

/// Small operations on arrays, colours and chance. "Array" is anything that can be indexed.
namespace Utils {

/// Every order is equally likely, so an element may stay where it was. Any `others`, which are at
/// least as long, are given the same order.
void ShuffleArray(auto& array, auto&... others) {
  for (int k = static_cast<int>(std::size(array)) - 1; k > 0; --k) {
    const int j = Random::Int(0, k + 1);
    std::iter_swap(std::begin(array) + k, std::begin(array) + j);
    (std::iter_swap(std::begin(others) + k, std::begin(others) + j), ...);
  }
}

void ShuffleArray2(auto& first, auto& second) { ShuffleArray(first, second); }

/// Moves every element.
void Shuffle(auto& list) {
  for (int k = static_cast<int>(std::size(list)) - 1; k > 0; --k) {
    std::iter_swap(std::begin(list) + k, std::begin(list) + Random::Int(0, k));
  }
}

/// 0 to `length` - 1.
std::vector<int> IndexedArray(int length);
std::vector<int> ShuffledIndexArray(int length);
std::vector<int> PopulatedArray(int length, int value);
std::vector<Color> ColoredArray(Color color, int length);
inline Array2d<int> CopyArray2D(const Array2d<int>& table) { return table; }

/// The index of the first element equal to `item`, or -1.
int ContainsInt(const auto& array, const auto& item) {
  const auto found = std::find(std::begin(array), std::end(array), item);
  return found == std::end(array) ? -1 : static_cast<int>(std::distance(std::begin(array), found));
}

bool Contains(const auto& array, const auto& item) { return ContainsInt(array, item) >= 0; }

/// A copy cut or padded to `size`; a negative size changes nothing.
template <class T>
[[nodiscard]] std::vector<T> Resize(std::vector<T> array, int size) {
  if (size >= 0) array.resize(size);
  return array;
}

/// Removes the elements from `start` on.
template <class T>
void CutAt(std::vector<T>& list, int start) {
  if (start < std::ssize(list)) list.erase(list.begin() + start, list.end());
}

constexpr Color ColorWithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

/// 0 leaves the colour as it is, 1 makes it opaque black.
constexpr Color DarkenColor(Color color, float shadowIntensity) {
  return Lerp(color, kBlack, shadowIntensity);
}

std::string FixSlashesInPath(std::string path);

/// Two whole numbers in [0, range).
Vec2 RandomVector2(int range);

/// Components in [-range, range]: all three with `flag` 0, x and y with 1, none otherwise.
Vec3 RandomVector3(float range, int flag);
Vec3 RandomVector3Unsigned(float range);

// These write to the debug log.
void printArray(const auto& array) {
  std::string line;
  for (const auto& element : array) line += fmt::format(" {}", element);
  Log::Debug("{}", line);
}
void printList(const auto& list) { printArray(list); }
void print2dArray(const Array2d<int>& grid);
void PrintX(const Array2d<bool>& flags);

}  // namespace Utils
