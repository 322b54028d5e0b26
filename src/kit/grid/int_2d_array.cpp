/*
 * Searches the board breadth first, and reads, fills or shuffles shapes on it. Run, Diagonal and
 * Block turn a shape into a list of flat indices, and Read, Write and Mix work on any such list,
 * so a new shape needs only a function that lists its cells. The order of the list is the order of
 * the values returned. The search keeps its distances in a board of its own and leaves the numbers
 * here untouched.
 */
#include "kit/grid/int_2d_array.h"

#include <deque>

#include "kit/grid/search_limit.h"
#include "platform/base/random.h"

namespace {

constexpr int kUnreached = -1;
constexpr size_t kSearchSteps = 4;

/// Walks downhill from `end` and stops next to the start, whose distance is 0.
std::vector<GridCell> Backtrack(const Array2d<int>& distance, std::span<const GridCell> steps,
                                GridCell end) {
  std::vector<GridCell> path{end};
  // From an end at distance 3 the path collects the cells at 3, 2 and 1, then stops.
  while (distance[path.back()] > 1) {
    const GridCell cell = path.back();
    // The walk back adds the same steps as the search did, not their negatives, so it relies on
    // the set holding the opposite of each step.
    const auto nearer = std::ranges::find_if(steps, [&](GridCell step) {
      return distance.Contains(cell + step) && distance[cell + step] == distance[cell] - 1;
    });
    if (nearer == steps.end()) break;
    path.push_back(cell + *nearer);
  }
  return path;
}

std::string Line(const std::vector<int>& cells) {
  std::string line;
  for (int cell : cells) line += std::to_string(cell) + ' ';
  return line;
}

}  // namespace

bool Int2dArray::BFS(const Check& check, std::span<const GridCell> steps, GridCell start,
                     GridCell end, std::vector<GridCell>& path) const {
  path.clear();
  Array2d<int> distance(x, y, kUnreached);
  distance[start] = 0;
  SearchLimit limit;
  // The cell is popped only after its steps have been tried, because the body keeps reading it
  // through `queue.front()`.
  for (std::deque queue{start}; !queue.empty() && limit.TakeTurn(); queue.pop_front()) {
    // `steps` must hold at least four entries, or `first` is undefined.
    for (GridCell step : steps.first(kSearchSteps)) {
      const GridCell next = queue.front() + step;
      // A distance is never revised: cells leave the queue in order of distance and each step adds
      // 1, so the first way to a cell is already a shortest one.
      if (!Contains(next) || distance[next] != kUnreached) continue;
      // The end has to pass the check too, but the start is never asked about.
      if (!check(next.First, next.Second)) continue;
      distance[next] = distance[queue.front()] + 1;
      if (next == end) {
        path = Backtrack(distance, steps, end);
        return true;
      }
      queue.push_back(next);
    }
  }
  return false;
}

std::string Int2dArray::Stringify() const {
  std::string text;
  for (int row = 0; row < y; ++row) text += Line(GetRow(row)) + '\n';
  return text;
}

std::string Int2dArray::Stringify1Line() const { return Line(m); }

std::vector<int> Int2dArray::GetDiagonal(int row, int col, Direction vertical,
                                         Direction horizontal) const {
  return Read(Diagonal(row, col, vertical, horizontal));
}

void Int2dArray::SetDiagonal(int row, int col, int value, Direction vertical,
                             Direction horizontal) {
  Write(Diagonal(row, col, vertical, horizontal), value);
}

void Int2dArray::ShuffleDiagonal(int row, int col, Direction vertical, Direction horizontal) {
  Mix(Diagonal(row, col, vertical, horizontal));
}

std::vector<int> Int2dArray::GetRect1d(int col, int row, int rows, int cols) const {
  return Read(Block(row, col, rows, cols));
}

Array2d<int> Int2dArray::GetRect2d(int col, int row, int cols, int rows) const {
  // Block lists its cells row by row, which matches the flat layout of the new array.
  return {cols, rows, Read(Block(row, col, rows, cols))};
}

void Int2dArray::SetRect(int col, int row, int rows, int cols, int value) {
  Write(Block(row, col, rows, cols), value);
}

void Int2dArray::ShuffleRect(int row, int col, int rows, int cols) {
  Mix(Block(row, col, rows, cols));
}

// A stride of 1 follows a row and a stride of `x` a column: on a board 4 wide and 3 high, column 2
// is 2, 6, 10.
Int2dArray::Indexes Int2dArray::Run(int start, int size, int stride) {
  Indexes run;
  for (int i = 0; i < size; ++i) run.push_back(start + i * stride);
  return run;
}

// Anything but Down counts as up, and anything but Right as left. On a board 5 wide and 4 high,
// down and right from (0, 3) has a stride of 6 and gives 3, 9, 15, which are (0, 3), (1, 4) and
// (3, 0).
Int2dArray::Indexes Int2dArray::Diagonal(int row, int col, Direction vertical,
                                         Direction horizontal) const {
  const int stride =
      (vertical == Direction::Down ? x : -x) + (horizontal == Direction::Right ? 1 : -1);
  // A stride of 0 would keep the loop below from ever ending.
  if (stride == 0) return {IndexOf(row, col)};  // A board one column wide.
  Indexes walk;
  for (int i = IndexOf(row, col); i >= 0 && i < length; i += stride) walk.push_back(i);
  return walk;
}

Int2dArray::Indexes Int2dArray::Block(int row, int col, int rows, int cols) const {
  Indexes block;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) block.push_back(IndexOf(row + i, col + j));
  }
  return block;
}

std::vector<int> Int2dArray::Read(const Indexes& shape) const {
  std::vector<int> values;
  for (int index : shape) values.push_back(m[index]);
  return values;
}

void Int2dArray::Write(const Indexes& shape, int value) {
  for (int index : shape) m[index] = value;
}

// Values are swapped only among the cells of the shape, so the rest of the board keeps its
// numbers. For an empty shape nothing is picked.
void Int2dArray::Mix(const Indexes& shape) {
  for (int index : shape) std::swap(m[index], m[Random::Pick(shape)]);
}
