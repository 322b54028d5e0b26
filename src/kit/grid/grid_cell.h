#pragma once

#include "core/helpers/pair.h"

/// A cell as (row, column), or a step between cells as (row step, column step).
using GridCell = Pair<int, int>;

constexpr GridCell operator+(GridCell cell, GridCell step) {
  return {cell.First + step.First, cell.Second + step.Second};
}

constexpr GridCell operator-(GridCell to, GridCell from) {
  return {to.First - from.First, to.Second - from.Second};
}
