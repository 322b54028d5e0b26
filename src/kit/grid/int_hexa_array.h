#pragma once

#include "core/helpers/array_2d.h"

/// The numbers of a hexagonal board. Where its cells lie is the game's business.
class IntHexaArray : public Array2d<int> {
 public:
  using Array2d::Array2d;

  /// Cells keep their row and column; new ones take `defaultValue`.
  void Resize(int width, int height, int defaultValue) {
    *this = IntHexaArray(width, height, defaultValue, *this);
  }
};
