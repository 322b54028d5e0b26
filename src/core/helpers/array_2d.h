#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "core/helpers/pair.h"

/// A table kept row by row, row 0 first. It is made as (width, height) and read as (row, column).
template <class T>
class Array2d {
 public:
  Array2d() = default;
  Array2d(int width, int height, const T& fillValue = T{})
      : Array2d(width, height, std::vector<T>(width * height, fillValue)) {}

  /// Takes `values` as they are: a wrong count is the caller's to notice.
  Array2d(int width, int height, std::vector<T> values)
      : length(width * height), x(width), y(height), m(std::move(values)) {}

  /// Starts from `value`, which `operation` turns into that of the next cell.
  template <std::invocable<T&> FillOp>
  Array2d(int width, int height, T value, FillOp operation) : Array2d(width, height) {
    for (T& cell : m) {
      cell = value;
      operation(value);
    }
  }

  /// The top-left part of `copy` that fits, and `fillValue` around it.
  Array2d(int width, int height, const T& fillValue, const Array2d& copy)
      : Array2d(width, height, fillValue) {
    for (int row = 0; row < std::min(y, copy.y); ++row) {
      for (int col = 0; col < std::min(x, copy.x); ++col) (*this)(row, col) = copy(row, col);
    }
  }

  int Width() const { return x; }
  int Height() const { return y; }
  bool Contains(int row, int col) const { return row >= 0 && row < y && col >= 0 && col < x; }
  bool Contains(Pair<int, int> cell) const { return Contains(cell.First, cell.Second); }
  int IndexOf(int row, int col) const { return col + row * x; }

  decltype(auto) operator[](int index) { return m[index]; }
  decltype(auto) operator[](int index) const { return m[index]; }
  decltype(auto) operator()(int row, int col) { return m[IndexOf(row, col)]; }
  decltype(auto) operator()(int row, int col) const { return m[IndexOf(row, col)]; }
  decltype(auto) operator[](Pair<int, int> cell) { return (*this)(cell.First, cell.Second); }
  decltype(auto) operator[](Pair<int, int> cell) const { return (*this)(cell.First, cell.Second); }

  auto begin() { return m.begin(); }
  auto end() { return m.end(); }
  auto begin() const { return m.begin(); }
  auto end() const { return m.end(); }

  bool operator==(const Array2d&) const = default;

  int length = 0;
  int x = 0;  ///< Columns.
  int y = 0;  ///< Rows.
  std::vector<T> m;
};
